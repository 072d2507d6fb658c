/* Control-structure bodies in their plain and alternative (colon) forms,
   the foreach value target, switch bodies and if/elseif/else chains. */

/* The value target of foreach: a variable, a reference or a destructuring. */
foreach_value_target
    : variable_expr
    | '&' variable_expr
    | T_LIST '(' array_element_list ')'
    | '[' array_element_list ']'
    ;

/* Loop and declare bodies: a statement or the colon form. */
for_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDFOR ';'
    ;

foreach_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDFOREACH ';'
    ;

declare_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDDECLARE ';'
    ;

while_body
    : plain_stmt
    | ':' nested_stmt_list T_ENDWHILE ';'
    ;

/* switch: braced or colon form, with an optional leading semicolon. */
switch_body
    : '{' case_clause_list '}'
    | '{' ';' case_clause_list '}'
    | ':' case_clause_list T_ENDSWITCH ';'
    | ':' ';' case_clause_list T_ENDSWITCH ';'
    ;

/* case and default clauses. */
case_clause_list
    : %empty
    | case_clause_list T_CASE full_expr case_label_end nested_stmt_list
    | case_clause_list T_DEFAULT case_label_end nested_stmt_list
    ;

/* A case label ends with a colon or a semicolon. */
case_label_end
    : ':'
    | ';'
    ;

/* if, then its elseif branches. */
if_with_elseifs
    : T_IF '(' full_expr ')' plain_stmt
    | if_with_elseifs T_ELSEIF '(' full_expr ')' plain_stmt
    ;

/* An if without else is closed only when no elseif or else follows. */
if_stmt
    : if_with_elseifs %prec T_NOELSE
    | if_with_elseifs T_ELSE plain_stmt
    ;

/* The colon form: if (...): ... elseif (...): ... else: ... endif; */
alt_if_with_elseifs
    : T_IF '(' full_expr ')' ':' nested_stmt_list
    | alt_if_with_elseifs T_ELSEIF '(' full_expr ')' ':' nested_stmt_list
    ;

alt_if_stmt
    : alt_if_with_elseifs T_ENDIF ';'
    | alt_if_with_elseifs T_ELSE ':' nested_stmt_list T_ENDIF ';'
    ;
