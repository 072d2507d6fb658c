/* Interpolated strings: the parts of double-quoted strings, heredocs and
   backquoted commands, and the variables embedded in them. */

/* The parts of a backquoted command. */
backquote_part_list
    : %empty
    | T_ENCAPSED_AND_WHITESPACE
    | interpolated_part_list
    ;

/* The parts of an interpolated string: text and embedded variables. */
interpolated_part_list
    : interpolated_part_list interpolated_variable
    | interpolated_part_list T_ENCAPSED_AND_WHITESPACE
    | interpolated_variable
    | T_ENCAPSED_AND_WHITESPACE interpolated_variable
    ;

/* Variables embedded in a string: $a, $a[0], $a->b, ${expr}, ${name},
   ${name[expr]}, {$expr}. */
interpolated_variable
    : T_VARIABLE
    | T_VARIABLE '[' interpolated_offset ']'
    | T_VARIABLE T_OBJECT_OPERATOR T_STRING
    | T_DOLLAR_OPEN_CURLY_BRACES full_expr '}'
    | T_DOLLAR_OPEN_CURLY_BRACES T_STRING_VARNAME '}'
    | T_DOLLAR_OPEN_CURLY_BRACES T_STRING_VARNAME '[' full_expr ']' '}'
    | T_CURLY_OPEN variable_expr '}'
    ;

/* The offset of $a[...] inside a string. */
interpolated_offset
    : T_STRING
    | T_NUM_STRING
    | '-' T_NUM_STRING
    | T_VARIABLE
    ;
