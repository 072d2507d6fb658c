/* Operators: assignments (destructuring, plain, by reference and compound),
   clone, increments and decrements, binary, unary and comparison operators. */

/* Assignments: destructuring, plain and by reference. */
non_variable_expr
    : T_LIST '(' array_element_list ')' '=' full_expr { $$ = Destructuring(ListTarget($1, $3, $4), $1, $6); }
    | '[' array_element_list ']' '=' full_expr        { $$ = Destructuring(SpanTokens(NewShortList($2), $1, $3), $1, $5); }
    | variable_expr '=' full_expr                     { $$ = Infix(assign_op::NewAssign, $1, $3); }
    | variable_expr '=' '&' full_expr                 { $$ = Infix(assign_op::NewAssignRef, $1, $4); }
    // clone
    | T_CLONE full_expr                               { $$ = Prefix(NewClone, $1, $2); }
    // Compound assignments
    | variable_expr T_PLUS_EQUAL full_expr            { $$ = Infix(assign_op::NewPlus, $1, $3); }
    | variable_expr T_MINUS_EQUAL full_expr           { $$ = Infix(assign_op::NewMinus, $1, $3); }
    | variable_expr T_MUL_EQUAL full_expr             { $$ = Infix(assign_op::NewMul, $1, $3); }
    | variable_expr T_POW_EQUAL full_expr             { $$ = Infix(assign_op::NewPow, $1, $3); }
    | variable_expr T_DIV_EQUAL full_expr             { $$ = Infix(assign_op::NewDiv, $1, $3); }
    | variable_expr T_CONCAT_EQUAL full_expr          { $$ = Infix(assign_op::NewConcat, $1, $3); }
    | variable_expr T_MOD_EQUAL full_expr             { $$ = Infix(assign_op::NewMod, $1, $3); }
    | variable_expr T_AND_EQUAL full_expr             { $$ = Infix(assign_op::NewBitwiseAnd, $1, $3); }
    | variable_expr T_OR_EQUAL full_expr              { $$ = Infix(assign_op::NewBitwiseOr, $1, $3); }
    | variable_expr T_XOR_EQUAL full_expr             { $$ = Infix(assign_op::NewBitwiseXor, $1, $3); }
    | variable_expr T_SL_EQUAL full_expr              { $$ = Infix(assign_op::NewShiftLeft, $1, $3); }
    | variable_expr T_SR_EQUAL full_expr              { $$ = Infix(assign_op::NewShiftRight, $1, $3); }
    // Increments and decrements
    | variable_expr T_INC                             { $$ = Postfix(NewPostInc, $1, $2); }
    | T_INC variable_expr                             { $$ = Prefix(NewPreInc, $1, $2); }
    | variable_expr T_DEC                             { $$ = Postfix(NewPostDec, $1, $2); }
    | T_DEC variable_expr                             { $$ = Prefix(NewPreDec, $1, $2); }
    // Logical, bitwise and arithmetic operators
    | full_expr T_BOOLEAN_OR full_expr                { $$ = Infix(binary_op::NewBooleanOr, $1, $3); }
    | full_expr T_BOOLEAN_AND full_expr               { $$ = Infix(binary_op::NewBooleanAnd, $1, $3); }
    | full_expr T_LOGICAL_OR full_expr                { $$ = Infix(binary_op::NewLogicalOr, $1, $3); }
    | full_expr T_LOGICAL_AND full_expr               { $$ = Infix(binary_op::NewLogicalAnd, $1, $3); }
    | full_expr T_LOGICAL_XOR full_expr               { $$ = Infix(binary_op::NewLogicalXor, $1, $3); }
    | full_expr '|' full_expr                         { $$ = Infix(binary_op::NewBitwiseOr, $1, $3); }
    | full_expr '&' full_expr                         { $$ = Infix(binary_op::NewBitwiseAnd, $1, $3); }
    | full_expr '^' full_expr                         { $$ = Infix(binary_op::NewBitwiseXor, $1, $3); }
    | full_expr '.' full_expr                         { $$ = Infix(binary_op::NewConcat, $1, $3); }
    | full_expr '+' full_expr                         { $$ = Infix(binary_op::NewPlus, $1, $3); }
    | full_expr '-' full_expr                         { $$ = Infix(binary_op::NewMinus, $1, $3); }
    | full_expr '*' full_expr                         { $$ = Infix(binary_op::NewMul, $1, $3); }
    | full_expr T_POW full_expr                       { $$ = Infix(binary_op::NewPow, $1, $3); }
    | full_expr '/' full_expr                         { $$ = Infix(binary_op::NewDiv, $1, $3); }
    | full_expr '%' full_expr                         { $$ = Infix(binary_op::NewMod, $1, $3); }
    | full_expr T_SL full_expr                        { $$ = Infix(binary_op::NewShiftLeft, $1, $3); }
    | full_expr T_SR full_expr                        { $$ = Infix(binary_op::NewShiftRight, $1, $3); }
    // Unary operators
    | '+' full_expr %prec '~'                         { $$ = Prefix(NewUnaryPlus, $1, $2); }
    | '-' full_expr %prec '~'                         { $$ = Prefix(NewUnaryMinus, $1, $2); }
    | '!' full_expr                                   { $$ = Prefix(NewBooleanNot, $1, $2); }
    | '~' full_expr                                   { $$ = Prefix(NewBitwiseNot, $1, $2); }
    // Comparisons
    | full_expr T_IS_IDENTICAL full_expr              { $$ = Infix(binary_op::NewIdentical, $1, $3); }
    | full_expr T_IS_NOT_IDENTICAL full_expr          { $$ = Infix(binary_op::NewNotIdentical, $1, $3); }
    | full_expr T_IS_EQUAL full_expr                  { $$ = Infix(binary_op::NewEqual, $1, $3); }
    | full_expr T_IS_NOT_EQUAL full_expr              { $$ = Infix(binary_op::NewNotEqual, $1, $3); }
    | full_expr '<' full_expr                         { $$ = Infix(binary_op::NewSmaller, $1, $3); }
    | full_expr T_IS_SMALLER_OR_EQUAL full_expr       { $$ = Infix(binary_op::NewSmallerOrEqual, $1, $3); }
    | full_expr '>' full_expr                         { $$ = Infix(binary_op::NewGreater, $1, $3); }
    | full_expr T_IS_GREATER_OR_EQUAL full_expr       { $$ = Infix(binary_op::NewGreaterOrEqual, $1, $3); }
    | full_expr T_SPACESHIP full_expr                 { $$ = Infix(binary_op::NewSpaceship, $1, $3); }
    ;
