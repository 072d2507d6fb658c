/* Other expressions: instanceof, parentheses, the conditional and
   null-coalescing operators, casts, exit, @, backquotes, print, yield,
   isset, empty, include, require and eval. */

non_variable_expr
    : full_expr T_INSTANCEOF class_ref           { $$ = Infix(NewInstanceOf, $1, $3); }
    | '(' full_expr ')'                          { $$ = Bracketed($1, $2, $3); }
    | instantiation
    | full_expr '?' full_expr ':' full_expr      { $$ = SpanNodes(NewTernary($1, $3, $5), $1, $5); }
    | full_expr '?' ':' full_expr                { $$ = SpanNodes(NewTernary($1, nullptr, $4), $1, $4); }
    | full_expr T_COALESCE full_expr             { $$ = Infix(binary_op::NewCoalesce, $1, $3); }
    | builtin_construct
    // Casts
    | T_INT_CAST full_expr                       { $$ = Prefix(cast::NewCastInt, $1, $2); }
    | T_DOUBLE_CAST full_expr                    { $$ = Prefix(cast::NewCastDouble, $1, $2); }
    | T_STRING_CAST full_expr                    { $$ = Prefix(cast::NewCastString, $1, $2); }
    | T_ARRAY_CAST full_expr                     { $$ = Prefix(cast::NewCastArray, $1, $2); }
    | T_OBJECT_CAST full_expr                    { $$ = Prefix(cast::NewCastObject, $1, $2); }
    | T_BOOL_CAST full_expr                      { $$ = Prefix(cast::NewCastBool, $1, $2); }
    | T_UNSET_CAST full_expr                     { $$ = Prefix(cast::NewCastUnset, $1, $2); }
    // exit, @, scalars and backquoted commands
    | T_EXIT opt_exit_arg                        { $$ = ExitExpr($1, $2); }
    | '@' full_expr                              { $$ = Prefix(NewErrorSuppress, $1, $2); }
    | scalar_or_constant
    | '`' backquote_part_list '`'                { $$ = SpanTokens(NewShellExec($2), $1, $3); }
    // print and yield
    | T_PRINT full_expr                          { $$ = Prefix(NewPrint, $1, $2); }
    | T_YIELD                                    { $$ = FromToken(NewYield(nullptr, nullptr), $1); }
    | T_YIELD full_expr                          { $$ = SpanTokenNode(NewYield(nullptr, $2), $1, $2); }
    | T_YIELD full_expr T_DOUBLE_ARROW full_expr { $$ = SpanTokenNode(NewYield($2, $4), $1, $4); }
    | T_YIELD_FROM full_expr                     { $$ = Prefix(NewYieldFrom, $1, $2); }
    ;

/* isset, empty, include, require and eval. */
builtin_construct
    : T_ISSET '(' isset_arg_list opt_comma ')'   { $$ = SpanTokens(NewIsset($3), $1, $5); }
    | T_EMPTY '(' full_expr ')'                  { $$ = SpanTokens(NewEmpty($3), $1, $4); }
    | T_INCLUDE full_expr                        { $$ = Prefix(NewInclude, $1, $2); }
    | T_INCLUDE_ONCE full_expr                   { $$ = Prefix(NewIncludeOnce, $1, $2); }
    | T_EVAL '(' full_expr ')'                   { $$ = SpanTokens(NewEval($3), $1, $4); }
    | T_REQUIRE full_expr                        { $$ = Prefix(NewRequire, $1, $2); }
    | T_REQUIRE_ONCE full_expr                   { $$ = Prefix(NewRequireOnce, $1, $2); }
    ;

isset_arg_list
    : isset_arg                                  { $$ = NewGrammarList($1); }
    | isset_arg_list ',' isset_arg               { $$ = Append($1, $3); }
    ;

isset_arg
    : full_expr
    ;
