/* Interpolated strings: the parts of double-quoted strings, heredocs and
   backquoted commands, and the variables embedded in them. */

/* The parts of a backquoted command. */
backquote_part_list
    : %empty                        { $$ = NewGrammarList(); }
    | T_ENCAPSED_AND_WHITESPACE     { $$ = NewGrammarList(FromToken(NewEncapsedStringPart($1.Value), $1)); }
    | interpolated_part_list
    ;

/* The parts of an interpolated string: text and embedded variables. */
interpolated_part_list
    : interpolated_part_list interpolated_variable
                                    { $$ = Append($1, $2); }
    | interpolated_part_list T_ENCAPSED_AND_WHITESPACE
                                    { $$ = Append($1, FromToken(NewEncapsedStringPart($2.Value), $2)); }
    | interpolated_variable         { $$ = NewGrammarList($1); }
    | T_ENCAPSED_AND_WHITESPACE interpolated_variable
                                    { $$ = Append(NewGrammarList(FromToken(NewEncapsedStringPart($1.Value), $1)), $2); }
    ;

/* Variables embedded in a string: $a, $a[0], $a->b, ${expr}, ${name},
   ${name[expr]}, {$expr}. */
interpolated_variable
    : T_VARIABLE                    { $$ = SimpleVariable($1); }
    | T_VARIABLE '[' interpolated_offset ']'
                                    { $$ = SpanTokens(NewArrayDimFetch(SimpleVariable($1), $3), $1, $4); }
    | T_VARIABLE T_OBJECT_OPERATOR T_STRING
                                    { $$ = SpanTokens(NewPropertyFetch(SimpleVariable($1), IdentifierOf($3)), $1, $3); }
    | T_DOLLAR_OPEN_CURLY_BRACES full_expr '}'
                                    { $$ = SpanTokens(NewVariable($2), $1, $3); }
    | T_DOLLAR_OPEN_CURLY_BRACES T_STRING_VARNAME '}'
                                    { $$ = SpanTokens(NewVariable(IdentifierOf($2)), $1, $3); }
    | T_DOLLAR_OPEN_CURLY_BRACES T_STRING_VARNAME '[' full_expr ']' '}'
                                    { $$ = NamedVariableOffset($1, $2, $4, $6); }
    | T_CURLY_OPEN variable_expr '}' { $$ = $2; }
    ;

/* The offset of $a[...] inside a string. */
interpolated_offset
    : T_STRING                      { $$ = FromToken(NewString($1.Value), $1); }
    | T_NUM_STRING                  { $$ = NumStringOffset($1); }
    | '-' T_NUM_STRING              { $$ = NegativeNumStringOffset($1, $2); }
    | T_VARIABLE                    { $$ = SimpleVariable($1); }
    ;
