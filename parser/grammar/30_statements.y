/* Statements: blocks, loops, switch, jumps, global and static variables,
   echo, unset, declare, try/catch/finally, throw, goto and labels. */

/* Statements inside a block, a function body or a control structure. */
nested_stmt_list
    : nested_stmt_list nested_stmt
    | %empty
    ;

nested_stmt
    : plain_stmt
    | function_decl
    | class_decl
    | trait_decl
    | interface_decl
    | T_HALT_COMPILER '(' ')' ';'
    ;

/* A statement that may stand anywhere. */
plain_stmt
    : '{' nested_stmt_list '}'
    | if_stmt
    | alt_if_stmt
    // Loops and switch
    | T_WHILE '(' full_expr ')' while_body
    | T_DO plain_stmt T_WHILE '(' full_expr ')' ';'
    | T_FOR '(' opt_for_expr_list ';' opt_for_expr_list ';' opt_for_expr_list ')' for_body
    | T_SWITCH '(' full_expr ')' switch_body
    // break, continue and return
    | T_BREAK opt_expr ';'
    | T_CONTINUE opt_expr ';'
    | T_RETURN opt_expr ';'
    // global, static, echo, inline HTML and expression statements
    | T_GLOBAL global_variable_list ';'
    | T_STATIC static_variable_list ';'
    | T_ECHO echo_arg_list ';'
    | T_INLINE_HTML
    | full_expr ';'
    // unset, foreach and declare
    | T_UNSET '(' unset_target_list opt_comma ')' ';'
    | T_FOREACH '(' full_expr T_AS foreach_value_target ')' foreach_body
    | T_FOREACH '(' full_expr T_AS variable_expr T_DOUBLE_ARROW foreach_value_target ')' foreach_body
    | T_DECLARE '(' const_def_list ')' declare_body
    // The empty statement, try, throw, goto and labels
    | ';'
    | T_TRY '{' nested_stmt_list '}' catch_clause_list opt_finally
    | T_THROW full_expr ';'
    | T_GOTO T_STRING ';'
    | T_STRING ':'
    ;

/* catch (A | B $e) { ... } clauses, then an optional finally. */
catch_clause_list
    : %empty
    | catch_clause_list T_CATCH '(' catch_type_list T_VARIABLE ')' '{' nested_stmt_list '}'
    ;

catch_type_list
    : qualified_name
    | catch_type_list '|' qualified_name
    ;

opt_finally
    : %empty
    | T_FINALLY '{' nested_stmt_list '}'
    ;

/* The variables of unset(). */
unset_target_list
    : unset_target
    | unset_target_list ',' unset_target
    ;

unset_target
    : variable_expr
    ;

/* global $a, $b; */
global_variable_list
    : global_variable_list ',' global_variable
    | global_variable
    ;

global_variable
    : base_variable
    ;

/* static $a, $b = 1; */
static_variable_list
    : static_variable_list ',' static_variable
    | static_variable
    ;

static_variable
    : T_VARIABLE
    | T_VARIABLE '=' full_expr
    ;

/* echo a, b; */
echo_arg_list
    : echo_arg_list ',' echo_arg
    | echo_arg
    ;

echo_arg
    : full_expr
    ;

/* The three comma-separated expression lists of for (;;). */
opt_for_expr_list
    : %empty
    | for_expr_list
    ;

for_expr_list
    : for_expr_list ',' full_expr
    | full_expr
    ;
