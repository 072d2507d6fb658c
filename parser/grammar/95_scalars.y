/* Scalars and constants: numbers, magic constants, strings and heredocs,
   constant and class-constant access, array literals and their elements. */

/* Array literals and constant strings, which may be indexed. */
array_or_string
    : T_ARRAY '(' array_element_list ')'
                                    { $$ = SpanTokens(NewArray($3), $1, $4); }
    | '[' array_element_list ']'    { $$ = SpanTokens(NewShortArray($2), $1, $3); }
    | T_CONSTANT_ENCAPSED_STRING    { $$ = FromToken(NewString($1.Value), $1); }
    ;

/* Numbers, magic constants, strings, heredocs and constant references. */
scalar_or_constant
    : T_LNUMBER                     { $$ = FromToken(NewLnumber($1.Value), $1); }
    | T_DNUMBER                     { $$ = FromToken(NewDnumber($1.Value), $1); }
    | T_LINE                        { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_FILE                        { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_DIR                         { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_TRAIT_C                     { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_METHOD_C                    { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_FUNC_C                      { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_NS_C                        { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_CLASS_C                     { $$ = FromToken(NewMagicConstant($1.Value), $1); }
    | T_START_HEREDOC T_ENCAPSED_AND_WHITESPACE T_END_HEREDOC
                                    { $$ = SpanTokens(NewString($2.Value), $1, $3); }
    | T_START_HEREDOC T_END_HEREDOC { $$ = SpanTokens(NewEncapsed(nullptr), $1, $2); }
    | '"' interpolated_part_list '"'
                                    { $$ = SpanTokens(NewEncapsed($2), $1, $3); }
    | T_START_HEREDOC interpolated_part_list T_END_HEREDOC
                                    { $$ = SpanTokens(NewEncapsed($2), $1, $3); }
    | array_or_string
    | constant_ref
    ;

/* Constants and class constants: A, A::B. */
constant_ref
    : qualified_name                { $$ = FromNode(NewConstFetch($1), $1); }
    | class_name_or_static T_PAAMAYIM_NEKUDOTAYIM name_or_keyword
                                    { $$ = SpanNodeToken(NewClassConstFetch($1, IdentifierOf($3)), $1, $3); }
    | static_operand T_PAAMAYIM_NEKUDOTAYIM name_or_keyword
                                    { $$ = SpanNodeToken(NewClassConstFetch($1, IdentifierOf($3)), $1, $3); }
    ;

/* Elements of array(), [ ], list() and destructuring; a slot may be empty. */
array_element_list
    : raw_array_element_list        { $$ = DropTrailingEmptySlot($1); }
    ;

opt_array_element
    : %empty                        { $$ = nullptr; }
    | array_element
    ;

raw_array_element_list
    : raw_array_element_list ',' opt_array_element
                                    { $$ = Append($1, $3); }
    | opt_array_element             { $$ = NewGrammarList($1); }
    ;

/* key => value, value, references and nested list(). */
array_element
    : full_expr T_DOUBLE_ARROW full_expr
                                    { $$ = SpanNodes(NewArrayItem($1, $3, false), $1, $3); }
    | full_expr                     { $$ = FromNode(NewArrayItem(nullptr, $1, false), $1); }
    | full_expr T_DOUBLE_ARROW '&' variable_expr
                                    { $$ = SpanNodes(NewArrayItem($1, $4, true), $1, $4); }
    | '&' variable_expr             { $$ = SpanTokenNode(NewArrayItem(nullptr, $2, true), $1, $2); }
    | full_expr T_DOUBLE_ARROW T_LIST '(' array_element_list ')'
                                    { $$ = SpanNodeToken(NewArrayItem($1, ListTarget($3, $5, $6), false), $1, $6); }
    | T_LIST '(' array_element_list ')'
                                    { $$ = SpanTokens(NewArrayItem(nullptr, ListTarget($1, $3, $4), false), $1, $4); }
    ;
