/* Control-structure bodies in their plain and alternative (colon) forms,
   the foreach value target, switch bodies and if/elseif/else chains. */

/* The value target of foreach: a variable, a reference or a destructuring. */
foreach_value_target
    : variable_expr                                         { $$ = ForeachVariable{$1, false}; }
    | '&' variable_expr                                     { $$ = ForeachVariable{ByRefTarget($1, $2), true}; }
    | T_LIST '(' array_element_list ')'                     { $$ = ForeachVariable{ListTarget($1, $3, $4), false}; }
    | '[' array_element_list ']'                            { $$ = ForeachVariable{SpanTokens(NewShortList($2), $1, $3), false}; }
    ;

/* Loop and declare bodies: a statement or the colon form. */
for_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDFOR ';'                     { $$ = ColonBody($1, $2, $4); }
    ;

foreach_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDFOREACH ';'                 { $$ = ColonBody($1, $2, $4); }
    ;

declare_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDDECLARE ';'                 { $$ = ColonBody($1, $2, $4); }
    ;

while_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDWHILE ';'                   { $$ = ColonBody($1, $2, $4); }
    ;

/* switch: braced or colon form, with an optional leading semicolon. */
switch_body
    : '{' case_clause_list '}'                              { $$ = ListWithEndToken($2, $3); }
    | '{' ';' case_clause_list '}'                          { $$ = ListWithEndToken($3, $4); }
    | ':' case_clause_list T_ENDSWITCH ';'                  { $$ = ListWithEndToken($2, $4); }
    | ':' ';' case_clause_list T_ENDSWITCH ';'              { $$ = ListWithEndToken($3, $5); }
    ;

/* case and default clauses. */
case_clause_list
    : %empty                                                { $$ = NewGrammarList(); }
    | case_clause_list T_CASE full_expr case_label_end nested_stmt_list { $$ = Append($1, SpanTokenList(NewCase($3, $5), $2, $5, $4)); }
    | case_clause_list T_DEFAULT case_label_end nested_stmt_list { $$ = Append($1, SpanTokenList(NewDefault($4), $2, $4, $3)); }
    ;

/* A case label ends with a colon or a semicolon. */
case_label_end
    : ':'
    | ';'
    ;

/* if, then its elseif branches: the chain under construction (the if head
   first), appended in place. */
if_with_elseifs
    : T_IF '(' full_expr ')' plain_stmt                     { $$ = NewGrammarList(SpanTokenNode(NewIf($3, $5), $1, $5)); }
    | if_with_elseifs T_ELSEIF '(' full_expr ')' plain_stmt { $$ = Append($1, SpanTokenNode(NewElseIf($4, $6), $2, $6)); }
    ;

/* An if without else is closed only when no elseif or else follows. */
if_stmt
    : if_with_elseifs %prec T_NOELSE                        { $$ = WithPosition(IfFromChain<If>($1, nullptr), NewNodesPosition($1->front(), $1->back())); }
    | if_with_elseifs T_ELSE plain_stmt                     { $$ = WithPosition(IfFromChain<If>($1, SpanTokenNode(NewElse($3), $2, $3)), NewNodesPosition($1->front(), $3)); }
    ;

/* The colon form: if (...): ... elseif (...): ... else: ... endif; */
alt_if_with_elseifs
    : T_IF '(' full_expr ')' ':' nested_stmt_list           { $$ = NewGrammarList(SpanTokenList(NewAltIf($3, BranchBody($5, $6)), $1, $6, $5)); }
    | alt_if_with_elseifs T_ELSEIF '(' full_expr ')' ':' nested_stmt_list { $$ = Append($1, SpanTokenList(NewAltElseIf($4, BranchBody($6, $7)), $2, $7, $6)); }
    ;

alt_if_stmt
    : alt_if_with_elseifs T_ENDIF ';'                       { $$ = WithPosition(IfFromChain<AltIf>($1, nullptr), NewNodeTokenPosition($1->front(), $3)); }
    | alt_if_with_elseifs T_ELSE ':' nested_stmt_list T_ENDIF ';' { $$ = WithPosition(IfFromChain<AltIf>($1, SpanTokenList(NewAltElse(BranchBody($3, $4)), $2, $4, $3)), NewNodeTokenPosition($1->front(), $6)); }
    ;
