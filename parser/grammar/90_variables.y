/* Calls, variables and member access: function, method and static calls,
   array and string offsets, property and static property access, variable
   variables and class references. */

/* Function, static method and dynamic calls. */
call_expr
    : qualified_name call_args      { $$ = SpanNodeToken(NewFunctionCall($1, $2->nodes), $1, $2->endToken); }
    | class_name_or_static T_PAAMAYIM_NEKUDOTAYIM static_method_name call_args
                                    { $$ = SpanNodeToken(NewStaticCall($1, $3, $4->nodes), $1, $4->endToken); }
    | static_operand T_PAAMAYIM_NEKUDOTAYIM static_method_name call_args
                                    { $$ = SpanNodeToken(NewStaticCall($1, $3, $4->nodes), $1, $4->endToken); }
    | callee call_args              { $$ = SpanNodeToken(NewFunctionCall($1, $2->nodes), $1, $2->endToken); }
    ;

/* A class named by a name or static, or given by a variable expression. */
class_name_or_static
    : T_STATIC                      { $$ = IdentifierOf($1); }
    | qualified_name
    ;

class_ref
    : class_name_or_static
    | dynamic_class_ref
    ;

/* The optional argument of exit. */
opt_exit_arg
    : %empty                        { $$ = nullptr; }
    | '(' opt_expr ')'              { $$ = Bracketed($1, $2, $3); }
    ;

/* Any expression, and an optional one. */
full_expr
    : variable_expr
    | non_variable_expr
    ;

opt_expr
    : %empty                        { $$ = nullptr; }
    | full_expr
    ;

/* What may stand before ::, ->, [ ] and { } of an access. */
static_operand
    : access_base
    ;

access_base
    : variable_expr
    | '(' full_expr ')'             { $$ = Bracketed($1, $2, $3); }
    | array_or_string
    ;

callee
    : invocable_variable
    | '(' full_expr ')'             { $$ = Bracketed($1, $2, $3); }
    | array_or_string
    ;

/* Variables that may be called or indexed. */
invocable_variable
    : base_variable
    | access_base '[' opt_expr ']'  { $$ = SpanNodeToken(NewArrayDimFetch($1, $3), $1, $4); }
    | constant_ref '[' opt_expr ']' { $$ = SpanNodeToken(NewArrayDimFetch($1, $3), $1, $4); }
    | access_base '{' full_expr '}' { $$ = SpanNodeToken(NewArrayDimFetch($1, $3), $1, $4); }
    | access_base T_OBJECT_OPERATOR object_member_name call_args
                                    { $$ = SpanNodeToken(NewMethodCall($1, $3, $4->nodes), $1, $4->endToken); }
    | call_expr
    ;

/* Variables that may be assigned. */
variable_expr
    : invocable_variable
    | static_property_access
    | access_base T_OBJECT_OPERATOR object_member_name
                                    { $$ = SpanNodes(NewPropertyFetch($1, $3), $1, $3); }
    ;

/* Simple and variable variables: $a, ${expr}, $$a. */
base_variable
    : T_VARIABLE                    { $$ = SimpleVariable($1); }
    | '$' '{' full_expr '}'         { $$ = SpanTokens(NewVariable($3), $1, $4); }
    | '$' base_variable             { $$ = SpanTokenNode(NewVariable($2), $1, $2); }
    ;

/* Static property access: A::$b. */
static_property_access
    : class_name_or_static T_PAAMAYIM_NEKUDOTAYIM base_variable
                                    { $$ = SpanNodes(NewStaticPropertyFetch($1, $3), $1, $3); }
    | static_operand T_PAAMAYIM_NEKUDOTAYIM base_variable
                                    { $$ = SpanNodes(NewStaticPropertyFetch($1, $3), $1, $3); }
    ;

/* The variable expression in new $a and instanceof $a. */
dynamic_class_ref
    : base_variable
    | dynamic_class_ref '[' opt_expr ']'
                                    { $$ = SpanNodeToken(NewArrayDimFetch($1, $3), $1, $4); }
    | dynamic_class_ref '{' full_expr '}'
                                    { $$ = SpanNodeToken(NewArrayDimFetch($1, $3), $1, $4); }
    | dynamic_class_ref T_OBJECT_OPERATOR object_member_name
                                    { $$ = SpanNodes(NewPropertyFetch($1, $3), $1, $3); }
    | class_name_or_static T_PAAMAYIM_NEKUDOTAYIM base_variable
                                    { $$ = SpanNodes(NewStaticPropertyFetch($1, $3), $1, $3); }
    | dynamic_class_ref T_PAAMAYIM_NEKUDOTAYIM base_variable
                                    { $$ = SpanNodes(NewStaticPropertyFetch($1, $3), $1, $3); }
    ;

/* The member name after :: or -> : a name, {expr} or a variable. */
static_method_name
    : name_or_keyword               { $$ = IdentifierOf($1); }
    | '{' full_expr '}'             { $$ = Bracketed($1, $2, $3); }
    | base_variable
    ;

object_member_name
    : T_STRING                      { $$ = IdentifierOf($1); }
    | '{' full_expr '}'             { $$ = Bracketed($1, $2, $3); }
    | base_variable
    ;
