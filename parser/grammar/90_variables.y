/* Calls, variables and member access: function, method and static calls,
   array and string offsets, property and static property access, variable
   variables and class references. */

/* Function, static method and dynamic calls. */
call_expr
    : qualified_name call_args
    | class_name_or_static T_PAAMAYIM_NEKUDOTAYIM static_method_name call_args
    | static_operand T_PAAMAYIM_NEKUDOTAYIM static_method_name call_args
    | callee call_args
    ;

/* A class named by a name or static, or given by a variable expression. */
class_name_or_static
    : T_STATIC
    | qualified_name
    ;

class_ref
    : class_name_or_static
    | dynamic_class_ref
    ;

/* The optional argument of exit. */
opt_exit_arg
    : %empty
    | '(' opt_expr ')'
    ;

/* Any expression, and an optional one. */
full_expr
    : variable_expr
    | non_variable_expr
    ;

opt_expr
    : %empty
    | full_expr
    ;

/* What may stand before ::, ->, [ ] and { } of an access. */
static_operand
    : access_base
    ;

access_base
    : variable_expr
    | '(' full_expr ')'
    | array_or_string
    ;

callee
    : invocable_variable
    | '(' full_expr ')'
    | array_or_string
    ;

/* Variables that may be called or indexed. */
invocable_variable
    : base_variable
    | access_base '[' opt_expr ']'
    | constant_ref '[' opt_expr ']'
    | access_base '{' full_expr '}'
    | access_base T_OBJECT_OPERATOR object_member_name call_args
    | call_expr
    ;

/* Variables that may be assigned. */
variable_expr
    : invocable_variable
    | static_property_access
    | access_base T_OBJECT_OPERATOR object_member_name
    ;

/* Simple and variable variables: $a, ${expr}, $$a. */
base_variable
    : T_VARIABLE
    | '$' '{' full_expr '}'
    | '$' base_variable
    ;

/* Static property access: A::$b. */
static_property_access
    : class_name_or_static T_PAAMAYIM_NEKUDOTAYIM base_variable
    | static_operand T_PAAMAYIM_NEKUDOTAYIM base_variable
    ;

/* The variable expression in new $a and instanceof $a. */
dynamic_class_ref
    : base_variable
    | dynamic_class_ref '[' opt_expr ']'
    | dynamic_class_ref '{' full_expr '}'
    | dynamic_class_ref T_OBJECT_OPERATOR object_member_name
    | class_name_or_static T_PAAMAYIM_NEKUDOTAYIM base_variable
    | dynamic_class_ref T_PAAMAYIM_NEKUDOTAYIM base_variable
    ;

/* The member name after :: or -> : a name, {expr} or a variable. */
static_method_name
    : name_or_keyword
    | '{' full_expr '}'
    | base_variable
    ;

object_member_name
    : T_STRING
    | '{' full_expr '}'
    | base_variable
    ;
