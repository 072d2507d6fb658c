/* Scalars and constants: numbers, magic constants, strings and heredocs,
   constant and class-constant access, array literals and their elements. */

/* Array literals and constant strings, which may be indexed. */
array_or_string
    : T_ARRAY '(' array_element_list ')'
    | '[' array_element_list ']'
    | T_CONSTANT_ENCAPSED_STRING
    ;

/* Numbers, magic constants, strings, heredocs and constant references. */
scalar_or_constant
    : T_LNUMBER
    | T_DNUMBER
    | T_LINE
    | T_FILE
    | T_DIR
    | T_TRAIT_C
    | T_METHOD_C
    | T_FUNC_C
    | T_NS_C
    | T_CLASS_C
    | T_START_HEREDOC T_ENCAPSED_AND_WHITESPACE T_END_HEREDOC
    | T_START_HEREDOC T_END_HEREDOC
    | '"' interpolated_part_list '"'
    | T_START_HEREDOC interpolated_part_list T_END_HEREDOC
    | array_or_string
    | constant_ref
    ;

/* Constants and class constants: A, A::B. */
constant_ref
    : qualified_name
    | class_name_or_static T_PAAMAYIM_NEKUDOTAYIM name_or_keyword
    | static_operand T_PAAMAYIM_NEKUDOTAYIM name_or_keyword
    ;

/* Elements of array(), [ ], list() and destructuring; a slot may be empty. */
array_element_list
    : raw_array_element_list
    ;

opt_array_element
    : %empty
    | array_element
    ;

raw_array_element_list
    : raw_array_element_list ',' opt_array_element
    | opt_array_element
    ;

/* key => value, value, references and nested list(). */
array_element
    : full_expr T_DOUBLE_ARROW full_expr
    | full_expr
    | full_expr T_DOUBLE_ARROW '&' variable_expr
    | '&' variable_expr
    | full_expr T_DOUBLE_ARROW T_LIST '(' array_element_list ')'
    | T_LIST '(' array_element_list ')'
    ;
