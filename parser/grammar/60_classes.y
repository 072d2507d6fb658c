/* Class, trait and interface declarations, extends and implements,
   `new` with a class reference or an anonymous class. */

/* class Name extends A implements B { ... }, optionally abstract or final. */
class_decl
    : class_modifier_list T_CLASS T_STRING opt_parent_class opt_implements pending_doc '{' class_member_list '}'
    | T_CLASS T_STRING opt_parent_class opt_implements pending_doc '{' class_member_list '}'
    ;

class_modifier_list
    : class_modifier
    | class_modifier_list class_modifier
    ;

class_modifier
    : T_ABSTRACT
    | T_FINAL
    ;

/* trait Name { ... } */
trait_decl
    : T_TRAIT T_STRING pending_doc '{' class_member_list '}'
    ;

/* interface Name extends A, B { ... } */
interface_decl
    : T_INTERFACE T_STRING opt_parent_interfaces pending_doc '{' class_member_list '}'
    ;

opt_parent_class
    : %empty
    | T_EXTENDS qualified_name
    ;

opt_parent_interfaces
    : %empty
    | T_EXTENDS qualified_name_list
    ;

opt_implements
    : %empty
    | T_IMPLEMENTS qualified_name_list
    ;

/* new class (...) extends A { ... } */
anonymous_class
    : T_CLASS opt_ctor_args opt_parent_class opt_implements pending_doc '{' class_member_list '}'
    ;

/* new with a class reference or an anonymous class. */
instantiation
    : T_NEW class_ref opt_ctor_args
    | T_NEW anonymous_class
    ;

opt_ctor_args
    : %empty
    | call_args
    ;
