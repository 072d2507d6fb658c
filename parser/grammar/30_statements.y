/* Statements: blocks, loops, switch, jumps, global and static variables,
   echo, unset, declare, try/catch/finally, throw, goto and labels. */

/* Statements inside a block, a function body or a control structure. */
nested_stmt_list
    : nested_stmt_list nested_stmt                          { $$ = Append($1, $2); }
    | %empty                                                { $$ = NewGrammarList(); }
    ;

nested_stmt
    : plain_stmt
    | function_decl
    | class_decl
    | trait_decl
    | interface_decl
    | T_HALT_COMPILER '(' ')' ';'                           { $$ = SpanTokens(NewHaltCompiler(), $1, $4); }
    ;

/* A statement that may stand anywhere. */
plain_stmt
    : '{' nested_stmt_list '}'                              { $$ = SpanTokens(NewStmtList($2), $1, $3); }
    | if_stmt
    | alt_if_stmt
    // Loops and switch
    | T_WHILE '(' full_expr ')' while_body                  { $$ = SpanTokenNode(NewWhile($1, $3, $5), $1, $5); }
    | T_DO plain_stmt T_WHILE '(' full_expr ')' ';'         { $$ = SpanTokens(NewDo($2, $5), $1, $7); }
    | T_FOR '(' opt_for_expr_list ';' opt_for_expr_list ';' opt_for_expr_list ')' for_body { $$ = SpanTokenNode(NewFor($3, $5, $7, $9), $1, $9); }
    | T_SWITCH '(' full_expr ')' switch_body                { $$ = SpanTokens(NewSwitch($1, $3, $5->nodes), $1, $5->endToken); }
    // break, continue and return
    | T_BREAK opt_expr ';'                                  { $$ = SpanTokens(NewBreak($2), $1, $3); }
    | T_CONTINUE opt_expr ';'                               { $$ = SpanTokens(NewContinue($2), $1, $3); }
    | T_RETURN opt_expr ';'                                 { $$ = SpanTokens(NewReturn($2), $1, $3); }
    // global, static, echo, inline HTML and expression statements
    | T_GLOBAL global_variable_list ';'                     { $$ = SpanTokens(NewGlobal($2), $1, $3); }
    | T_STATIC static_variable_list ';'                     { $$ = SpanTokens(NewStatic($2), $1, $3); }
    | T_ECHO echo_arg_list ';'                              { $$ = SpanTokens(NewEcho($2), $1, $3); }
    | T_INLINE_HTML                                         { $$ = FromToken(NewInlineHtml($1.Value), $1); }
    | full_expr ';'                                         { $$ = SpanNodeToken(NewExpression($1), $1, $2); }
    // unset, foreach and declare
    | T_UNSET '(' unset_target_list opt_comma ')' ';'       { $$ = SpanTokens(NewUnset($3), $1, $6); }
    | T_FOREACH '(' full_expr T_AS foreach_value_target ')' foreach_body { $$ = SpanTokenNode(NewForeach($3, nullptr, $5.node, $7, $5.byRef), $1, $7); }
    | T_FOREACH '(' full_expr T_AS variable_expr T_DOUBLE_ARROW foreach_value_target ')' foreach_body { $$ = SpanTokenNode(NewForeach($3, $5, $7.node, $9, $7.byRef), $1, $9); }
    | T_DECLARE '(' const_def_list ')' declare_body         { $$ = SpanTokenNode(NewDeclare($3, $5), $1, $5); }
    // The empty statement, try, throw, goto and labels
    | ';'                                                   { $$ = FromToken(NewNop(), $1); }
    | T_TRY '{' nested_stmt_list '}' catch_clause_list opt_finally { $$ = TryStmt($1, $3, $4, $5, $6); }
    | T_THROW full_expr ';'                                 { $$ = SpanTokens(NewThrow($2), $1, $3); }
    | T_GOTO T_STRING ';'                                   { $$ = SpanTokens(NewGoto(IdentifierOf($2)), $1, $3); }
    | T_STRING ':'                                          { $$ = SpanTokens(NewLabel(IdentifierOf($1)), $1, $2); }
    ;

/* catch (A | B $e) { ... } clauses, then an optional finally. */
catch_clause_list
    : %empty                                                { $$ = NewGrammarList(); }
    | catch_clause_list T_CATCH '(' catch_type_list T_VARIABLE ')' '{' nested_stmt_list '}' { $$ = Append($1, SpanTokens(NewCatch($4, SimpleVariable($5), $8), $2, $9)); }
    ;

catch_type_list
    : qualified_name                                        { $$ = NewGrammarList($1); }
    | catch_type_list '|' qualified_name                    { $$ = Append($1, $3); }
    ;

opt_finally
    : %empty                                                { $$ = nullptr; }
    | T_FINALLY '{' nested_stmt_list '}'                    { $$ = SpanTokens(NewFinally($3), $1, $4); }
    ;

/* The variables of unset(). */
unset_target_list
    : unset_target                                          { $$ = NewGrammarList($1); }
    | unset_target_list ',' unset_target                    { $$ = Append($1, $3); }
    ;

unset_target
    : variable_expr
    ;

/* global $a, $b; */
global_variable_list
    : global_variable_list ',' global_variable              { $$ = Append($1, $3); }
    | global_variable                                       { $$ = NewGrammarList($1); }
    ;

global_variable
    : base_variable
    ;

/* static $a, $b = 1; */
static_variable_list
    : static_variable_list ',' static_variable              { $$ = Append($1, $3); }
    | static_variable                                       { $$ = NewGrammarList($1); }
    ;

static_variable
    : T_VARIABLE                                            { $$ = FromToken(NewStaticVar(SimpleVariable($1), nullptr), $1); }
    | T_VARIABLE '=' full_expr                              { $$ = SpanTokenNode(NewStaticVar(SimpleVariable($1), $3), $1, $3); }
    ;

/* echo a, b; */
echo_arg_list
    : echo_arg_list ',' echo_arg                            { $$ = Append($1, $3); }
    | echo_arg                                              { $$ = NewGrammarList($1); }
    ;

echo_arg
    : full_expr
    ;

/* The three comma-separated expression lists of for (;;). */
opt_for_expr_list
    : %empty                                                { $$ = nullptr; }
    | for_expr_list
    ;

for_expr_list
    : for_expr_list ',' full_expr                           { $$ = Append($1, $3); }
    | full_expr                                             { $$ = NewGrammarList($1); }
    ;
