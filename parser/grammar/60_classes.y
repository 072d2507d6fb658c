/* Class, trait and interface declarations, extends and implements,
   `new` with a class reference or an anonymous class. */

/* class Name extends A implements B { ... }, optionally abstract or final. */
class_decl
    : class_modifier_list T_CLASS T_STRING opt_parent_class opt_implements pending_doc '{' class_member_list '}' { $$ = ClassDecl($1, $2, $3, $4, $5, $6, $8, $9); }
    | T_CLASS T_STRING opt_parent_class opt_implements pending_doc '{' class_member_list '}' { $$ = ClassDecl(nullptr, $1, $2, $3, $4, $5, $7, $8); }
    ;

class_modifier_list
    : class_modifier                        { $$ = NewGrammarList($1); }
    | class_modifier_list class_modifier    { $$ = Append($1, $2); }
    ;

class_modifier
    : T_ABSTRACT            { $$ = IdentifierOf($1); }
    | T_FINAL               { $$ = IdentifierOf($1); }
    ;

/* trait Name { ... } */
trait_decl
    : T_TRAIT T_STRING pending_doc '{' class_member_list '}' { $$ = SpanTokens(NewTrait(IdentifierOf($2), $5, $3), $1, $6); }
    ;

/* interface Name extends A, B { ... } */
interface_decl
    : T_INTERFACE T_STRING opt_parent_interfaces pending_doc '{' class_member_list '}' { $$ = SpanTokens(NewInterface(IdentifierOf($2), $3, $6, $4), $1, $7); }
    ;

opt_parent_class
    : %empty                        { $$ = nullptr; }
    | T_EXTENDS qualified_name      { $$ = $2; }
    ;

opt_parent_interfaces
    : %empty                            { $$ = nullptr; }
    | T_EXTENDS qualified_name_list     { $$ = $2; }
    ;

opt_implements
    : %empty                            { $$ = nullptr; }
    | T_IMPLEMENTS qualified_name_list  { $$ = $2; }
    ;

/* new class (...) extends A { ... } */
anonymous_class
    : T_CLASS opt_ctor_args opt_parent_class opt_implements pending_doc '{' class_member_list '}' { $$ = SpanTokens(NewClass(nullptr, nullptr, $2 ? $2->nodes : nullptr, $3, $4, $7, $5), $1, $8); }
    ;

/* new with a class reference or an anonymous class. */
instantiation
    : T_NEW class_ref opt_ctor_args     { $$ = Instantiation($1, $2, $3); }
    | T_NEW anonymous_class             { $$ = Instantiation($1, $2, nullptr); }
    ;

opt_ctor_args
    : %empty                { $$ = nullptr; }
    | call_args
    ;
