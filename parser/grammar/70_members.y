/* Class members: properties, class constants, methods, modifiers,
   trait use with its insteadof and as adaptations. */

/* The members of a class, trait or interface body. */
class_member_list
    : class_member_list class_member    { $$ = Append($1, $2); }
    | %empty                            { $$ = NewGrammarList(); }
    ;

/* A property declaration, a class constant declaration, a trait use or
   a method. A declaration takes the comments written before each of its
   modifiers and then those before its keyword (a property has none: those
   before its variable go to the property item). */
class_member
    : property_modifiers property_item_list ';'                 { $$ = Finish(NewPropertyList($1, $2), ModifierComments($1, nullptr), NewNodeListTokenPosition($1, $3)); }
    | opt_member_modifiers T_CONST class_const_def_list ';'     { $$ = Finish(NewClassConstList($1, $3), MemberComments($1, $2), NewOptionalListTokensPosition($1, $2, $4)); }
    | T_USE qualified_name_list trait_use_body                  { $$ = SpanTokens(NewTraitUse($2, $3->nodes), $1, $3->endToken); }
    | opt_member_modifiers T_FUNCTION return_ref_marker name_or_keyword pending_doc '(' opt_param_list ')' opt_return_type method_body { $$ = MethodDecl($1, $2, $3, $4, $5, $7, $9, $10); }
    ;

qualified_name_list
    : qualified_name                            { $$ = NewGrammarList($1); }
    | qualified_name_list ',' qualified_name    { $$ = Append($1, $3); }
    ;

/* The body of a trait use: none, or its adaptation rules. */
trait_use_body
    : ';'                           { $$ = ListWithEndToken(nullptr, $1); }
    | '{' '}'                       { $$ = ListWithEndToken(nullptr, $2); }
    | '{' trait_rule_list '}'       { $$ = ListWithEndToken($2, $3); }
    ;

trait_rule_list
    : trait_rule                    { $$ = NewGrammarList($1); }
    | trait_rule_list trait_rule    { $$ = Append($1, $2); }
    ;

trait_rule
    : trait_precedence_rule ';'
    | trait_alias_rule ';'
    ;

/* A::b insteadof C; */
trait_precedence_rule
    : qualified_trait_method T_INSTEADOF qualified_name_list    { $$ = Finish(NewTraitUsePrecedence($1, Finish(NewName($3), ListGetFirstNodeComments($3), NewNodeListPosition($3))), CommentsOfNode($1), NewNodeNodeListPosition($1, $3)); }
    ;

/* b as c; b as protected c; b as protected; */
trait_alias_rule
    : trait_method_name T_AS T_STRING                           { $$ = TraitAlias($1, nullptr, $3); }
    | trait_method_name T_AS non_modifier_keyword               { $$ = TraitAlias($1, nullptr, $3); }
    | trait_method_name T_AS member_modifier name_or_keyword    { $$ = TraitAlias($1, $3, $4); }
    | trait_method_name T_AS member_modifier                    { $$ = SpanNodes(NewTraitUseAlias($1, $3, nullptr), $1, $3); }
    ;

trait_method_name
    : name_or_keyword               { $$ = FromToken(NewTraitMethodRef(nullptr, IdentifierOf($1)), $1); }
    | qualified_trait_method
    ;

qualified_trait_method
    : qualified_name T_PAAMAYIM_NEKUDOTAYIM name_or_keyword     { $$ = SpanNodeToken(NewTraitMethodRef($1, IdentifierOf($3)), $1, $3); }
    ;

/* A method body, or ; for an abstract or interface method. */
method_body
    : ';'                           { $$ = ListWithEndToken(nullptr, $1); }
    | '{' nested_stmt_list '}'      { $$ = ListWithEndToken($2, $3); }
    ;

/* Modifiers of properties, constants and methods. */
property_modifiers
    : member_modifier_list
    | T_VAR                         { $$ = NewGrammarList(IdentifierOf($1)); }
    ;

opt_member_modifiers
    : %empty                        { $$ = nullptr; }
    | member_modifier_list
    ;

member_modifier_list
    : member_modifier                           { $$ = NewGrammarList($1); }
    | member_modifier_list member_modifier      { $$ = Append($1, $2); }
    ;

member_modifier
    : T_PUBLIC                      { $$ = IdentifierOf($1); }
    | T_PROTECTED                   { $$ = IdentifierOf($1); }
    | T_PRIVATE                     { $$ = IdentifierOf($1); }
    | T_STATIC                      { $$ = IdentifierOf($1); }
    | T_ABSTRACT                    { $$ = IdentifierOf($1); }
    | T_FINAL                       { $$ = IdentifierOf($1); }
    ;

/* Property items: $a, $b = 1. */
property_item_list
    : property_item_list ',' property_item      { $$ = Append($1, $3); }
    | property_item                             { $$ = NewGrammarList($1); }
    ;

property_item
    : T_VARIABLE pending_doc                    { $$ = PropertyItem($1, nullptr, $2); }
    | T_VARIABLE '=' full_expr pending_doc      { $$ = PropertyItem($1, $3, $4); }
    ;

/* Class constants: A = 1, B = 2. */
class_const_def_list
    : class_const_def_list ',' class_const_def  { $$ = Append($1, $3); }
    | class_const_def                           { $$ = NewGrammarList($1); }
    ;

class_const_def
    : name_or_keyword '=' full_expr pending_doc { $$ = ConstantDef($1, $3, $4); }
    ;

/* One constant of const or declare. */
const_def
    : T_STRING '=' full_expr pending_doc        { $$ = ConstantDef($1, $3, $4); }
    ;
