/* Operators: assignments (destructuring, plain, by reference and compound),
   clone, increments and decrements, binary, unary and comparison operators. */

/* Assignments: destructuring, plain and by reference. */
non_variable_expr
    : T_LIST '(' array_element_list ')' '=' full_expr
    | '[' array_element_list ']' '=' full_expr
    | variable_expr '=' full_expr
    | variable_expr '=' '&' full_expr
    // clone
    | T_CLONE full_expr
    // Compound assignments
    | variable_expr T_PLUS_EQUAL full_expr
    | variable_expr T_MINUS_EQUAL full_expr
    | variable_expr T_MUL_EQUAL full_expr
    | variable_expr T_POW_EQUAL full_expr
    | variable_expr T_DIV_EQUAL full_expr
    | variable_expr T_CONCAT_EQUAL full_expr
    | variable_expr T_MOD_EQUAL full_expr
    | variable_expr T_AND_EQUAL full_expr
    | variable_expr T_OR_EQUAL full_expr
    | variable_expr T_XOR_EQUAL full_expr
    | variable_expr T_SL_EQUAL full_expr
    | variable_expr T_SR_EQUAL full_expr
    // Increments and decrements
    | variable_expr T_INC
    | T_INC variable_expr
    | variable_expr T_DEC
    | T_DEC variable_expr
    // Logical, bitwise and arithmetic operators
    | full_expr T_BOOLEAN_OR full_expr
    | full_expr T_BOOLEAN_AND full_expr
    | full_expr T_LOGICAL_OR full_expr
    | full_expr T_LOGICAL_AND full_expr
    | full_expr T_LOGICAL_XOR full_expr
    | full_expr '|' full_expr
    | full_expr '&' full_expr
    | full_expr '^' full_expr
    | full_expr '.' full_expr
    | full_expr '+' full_expr
    | full_expr '-' full_expr
    | full_expr '*' full_expr
    | full_expr T_POW full_expr
    | full_expr '/' full_expr
    | full_expr '%' full_expr
    | full_expr T_SL full_expr
    | full_expr T_SR full_expr
    // Unary operators
    | '+' full_expr %prec '~'
    | '-' full_expr %prec '~'
    | '!' full_expr
    | '~' full_expr
    // Comparisons
    | full_expr T_IS_IDENTICAL full_expr
    | full_expr T_IS_NOT_IDENTICAL full_expr
    | full_expr T_IS_EQUAL full_expr
    | full_expr T_IS_NOT_EQUAL full_expr
    | full_expr '<' full_expr
    | full_expr T_IS_SMALLER_OR_EQUAL full_expr
    | full_expr '>' full_expr
    | full_expr T_IS_GREATER_OR_EQUAL full_expr
    | full_expr T_SPACESHIP full_expr
    ;
