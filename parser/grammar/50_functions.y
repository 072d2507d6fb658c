/* Functions: declarations, parameters and their markers, declared types,
   return types, call arguments and closures with their use() lists. */

/* function name(...) : type { ... } */
function_decl
    : T_FUNCTION return_ref_marker T_STRING pending_doc '(' opt_param_list ')' opt_return_type '{' nested_stmt_list '}'
    ;

/* The optional & and ... of a parameter, and the & of a function that
   returns by reference. */
param_ref_marker
    : %empty
    | '&'
    ;

param_variadic_marker
    : %empty
    | T_ELLIPSIS
    ;

return_ref_marker
    : %empty
    | '&'
    ;

/* Parameter lists. */
opt_param_list
    : param_list
    | %empty
    ;

param_list
    : param_decl
    | param_list ',' param_decl
    ;

param_decl
    : opt_param_type param_ref_marker param_variadic_marker T_VARIABLE
    | opt_param_type param_ref_marker param_variadic_marker T_VARIABLE '=' full_expr
    ;

/* Parameter and return types, optionally nullable. */
opt_param_type
    : %empty
    | declared_type
    ;

declared_type
    : base_type
    | '?' base_type
    ;

base_type
    : T_ARRAY
    | T_CALLABLE
    | qualified_name
    ;

opt_return_type
    : %empty
    | ':' declared_type
    ;

/* Argument lists of calls, with unpacking and a trailing comma. */
call_args
    : '(' ')'
    | '(' call_arg_list opt_comma ')'
    ;

call_arg_list
    : call_arg
    | call_arg_list ',' call_arg
    ;

call_arg
    : full_expr
    | T_ELLIPSIS full_expr
    ;

/* Closures: function (...) use (...) { ... }, optionally static. */
non_variable_expr
    : T_FUNCTION return_ref_marker pending_doc '(' opt_param_list ')' opt_captured_variable_list opt_return_type '{' nested_stmt_list '}'
    | T_STATIC T_FUNCTION return_ref_marker pending_doc '(' opt_param_list ')' opt_captured_variable_list opt_return_type '{' nested_stmt_list '}'
    ;

opt_captured_variable_list
    : %empty
    | T_USE '(' captured_variable_list ')'
    ;

captured_variable_list
    : captured_variable_list ',' captured_variable
    | captured_variable
    ;

captured_variable
    : T_VARIABLE
    | '&' T_VARIABLE
    ;
