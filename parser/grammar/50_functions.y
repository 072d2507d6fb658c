/* Functions: declarations, parameters and their markers, declared types,
   return types, call arguments and closures with their use() lists. */

/* function name(...) : type { ... } */
function_decl
    : T_FUNCTION return_ref_marker T_STRING pending_doc '(' opt_param_list ')' opt_return_type '{' nested_stmt_list '}' { $$ = SpanTokens(NewFunction(IdentifierOf($3), $2.value, $6, $8, $10, $4), $1, $11); }
    ;

/* The optional & and ... of a parameter, and the & of a function that
   returns by reference. */
param_ref_marker
    : %empty                { $$ = BoolWithToken{}; }
    | '&'                   { $$ = WrittenMarker($1); }
    ;

param_variadic_marker
    : %empty                { $$ = BoolWithToken{}; }
    | T_ELLIPSIS            { $$ = WrittenMarker($1); }
    ;

return_ref_marker
    : %empty                { $$ = BoolWithToken{}; }
    | '&'                   { $$ = WrittenMarker($1); }
    ;

/* Parameter lists. */
opt_param_list
    : param_list
    | %empty                { $$ = nullptr; }
    ;

param_list
    : param_decl                    { $$ = NewGrammarList($1); }
    | param_list ',' param_decl     { $$ = Append($1, $3); }
    ;

param_decl
    : opt_param_type param_ref_marker param_variadic_marker T_VARIABLE                  { $$ = DeclaredParameter($1, $2, $3, $4, nullptr); }
    | opt_param_type param_ref_marker param_variadic_marker T_VARIABLE '=' full_expr    { $$ = DeclaredParameter($1, $2, $3, $4, $6); }
    ;

/* Parameter and return types, optionally nullable. */
opt_param_type
    : %empty                { $$ = nullptr; }
    | declared_type
    ;

declared_type
    : base_type
    | '?' base_type         { $$ = SpanTokenNode(NewNullable($2), $1, $2); }
    ;

base_type
    : T_ARRAY               { $$ = IdentifierOf($1); }
    | T_CALLABLE            { $$ = IdentifierOf($1); }
    | qualified_name
    ;

opt_return_type
    : %empty                { $$ = nullptr; }
    | ':' declared_type     { $$ = $2; }
    ;

/* Argument lists of calls, with unpacking and a trailing comma. */
call_args
    : '(' ')'                           { $$ = ListWithEndToken(NewGrammarList(), $2); }
    | '(' call_arg_list opt_comma ')'   { $$ = ListWithEndToken($2, $4); }
    ;

call_arg_list
    : call_arg                      { $$ = NewGrammarList($1); }
    | call_arg_list ',' call_arg    { $$ = Append($1, $3); }
    ;

call_arg
    : full_expr             { $$ = FromNode(NewArgument($1, false), $1); }
    | T_ELLIPSIS full_expr  { $$ = SpanTokenNode(NewArgument($2, true), $1, $2); }
    ;

/* Closures: function (...) use (...) { ... }, optionally static. */
non_variable_expr
    : T_FUNCTION return_ref_marker pending_doc '(' opt_param_list ')' opt_captured_variable_list opt_return_type '{' nested_stmt_list '}' { $$ = ClosureExpr(nullptr, $1, $2, $3, $5, $7, $8, $10, $11); }
    | T_STATIC T_FUNCTION return_ref_marker pending_doc '(' opt_param_list ')' opt_captured_variable_list opt_return_type '{' nested_stmt_list '}' { $$ = ClosureExpr(&$1, $2, $3, $4, $6, $8, $9, $11, $12); }
    ;

opt_captured_variable_list
    : %empty                                { $$ = NewGrammarList(); }
    | T_USE '(' captured_variable_list ')'  { $$ = $3; }
    ;

captured_variable_list
    : captured_variable_list ',' captured_variable  { $$ = Append($1, $3); }
    | captured_variable                             { $$ = NewGrammarList($1); }
    ;

captured_variable
    : T_VARIABLE            { $$ = FromToken(NewClusureUse(SimpleVariable($1), false), $1); }
    | '&' T_VARIABLE        { $$ = SpanTokens(NewClusureUse(SimpleVariable($2), true), $1, $2); }
    ;
