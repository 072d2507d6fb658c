/* Other expressions: instanceof, parentheses, the conditional and
   null-coalescing operators, casts, exit, @, backquotes, print, yield,
   isset, empty, include, require and eval. */

non_variable_expr
    : full_expr T_INSTANCEOF class_ref
    | '(' full_expr ')'
    | instantiation
    | full_expr '?' full_expr ':' full_expr
    | full_expr '?' ':' full_expr
    | full_expr T_COALESCE full_expr
    | builtin_construct
    // Casts
    | T_INT_CAST full_expr
    | T_DOUBLE_CAST full_expr
    | T_STRING_CAST full_expr
    | T_ARRAY_CAST full_expr
    | T_OBJECT_CAST full_expr
    | T_BOOL_CAST full_expr
    | T_UNSET_CAST full_expr
    // exit, @, scalars and backquoted commands
    | T_EXIT opt_exit_arg
    | '@' full_expr
    | scalar_or_constant
    | '`' backquote_part_list '`'
    // print and yield
    | T_PRINT full_expr
    | T_YIELD
    | T_YIELD full_expr
    | T_YIELD full_expr T_DOUBLE_ARROW full_expr
    | T_YIELD_FROM full_expr
    ;

/* isset, empty, include, require and eval. */
builtin_construct
    : T_ISSET '(' isset_arg_list opt_comma ')'
    | T_EMPTY '(' full_expr ')'
    | T_INCLUDE full_expr
    | T_INCLUDE_ONCE full_expr
    | T_EVAL '(' full_expr ')'
    | T_REQUIRE full_expr
    | T_REQUIRE_ONCE full_expr
    ;

isset_arg_list
    : isset_arg
    | isset_arg_list ',' isset_arg
    ;

isset_arg
    : full_expr
    ;
