/* Class members: properties, class constants, methods, modifiers,
   trait use with its insteadof and as adaptations. */

/* The members of a class, trait or interface body. */
class_member_list
    : class_member_list class_member
    | %empty
    ;

/* A property declaration, a class constant declaration, a trait use or
   a method. */
class_member
    : property_modifiers property_item_list ';'
    | opt_member_modifiers T_CONST class_const_def_list ';'
    | T_USE qualified_name_list trait_use_body
    | opt_member_modifiers T_FUNCTION return_ref_marker name_or_keyword pending_doc '(' opt_param_list ')' opt_return_type method_body
    ;

qualified_name_list
    : qualified_name
    | qualified_name_list ',' qualified_name
    ;

/* The body of a trait use: none, or its adaptation rules. */
trait_use_body
    : ';'
    | '{' '}'
    | '{' trait_rule_list '}'
    ;

trait_rule_list
    : trait_rule
    | trait_rule_list trait_rule
    ;

trait_rule
    : trait_precedence_rule ';'
    | trait_alias_rule ';'
    ;

/* A::b insteadof C; */
trait_precedence_rule
    : qualified_trait_method T_INSTEADOF qualified_name_list
    ;

/* b as c; b as protected c; b as protected; */
trait_alias_rule
    : trait_method_name T_AS T_STRING
    | trait_method_name T_AS non_modifier_keyword
    | trait_method_name T_AS member_modifier name_or_keyword
    | trait_method_name T_AS member_modifier
    ;

trait_method_name
    : name_or_keyword
    | qualified_trait_method
    ;

qualified_trait_method
    : qualified_name T_PAAMAYIM_NEKUDOTAYIM name_or_keyword
    ;

/* A method body, or ; for an abstract or interface method. */
method_body
    : ';'
    | '{' nested_stmt_list '}'
    ;

/* Modifiers of properties, constants and methods. */
property_modifiers
    : member_modifier_list
    | T_VAR
    ;

opt_member_modifiers
    : %empty
    | member_modifier_list
    ;

member_modifier_list
    : member_modifier
    | member_modifier_list member_modifier
    ;

member_modifier
    : T_PUBLIC
    | T_PROTECTED
    | T_PRIVATE
    | T_STATIC
    | T_ABSTRACT
    | T_FINAL
    ;

/* Property items: $a, $b = 1. */
property_item_list
    : property_item_list ',' property_item
    | property_item
    ;

property_item
    : T_VARIABLE pending_doc
    | T_VARIABLE '=' full_expr pending_doc
    ;

/* Class constants: A = 1, B = 2. */
class_const_def_list
    : class_const_def_list ',' class_const_def
    | class_const_def
    ;

class_const_def
    : name_or_keyword '=' full_expr pending_doc
    ;

/* One constant of const or declare. */
const_def
    : T_STRING '=' full_expr pending_doc
    ;
