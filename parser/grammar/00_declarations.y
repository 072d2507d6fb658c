%{
#include "parser/grammar_actions.h"
%}

/* Declarations of the PHP grammar: operator precedence, the terminals, the
   value member of every nonterminal, the start symbol.

   Terminals are numbered in the order in which they first appear here, and
   that order is the token-name table used in syntax-error messages. The
   precedence levels therefore come first: read in order, their tokens are
   the first entries of that table; the remaining terminals follow in table
   order. */

/* Precedence, from the loosest level to the tightest. A level whose
   associativity settles no conflict is written %left. */
%left T_INCLUDE T_INCLUDE_ONCE T_EVAL T_REQUIRE T_REQUIRE_ONCE
%left ','
%left T_LOGICAL_OR
%left T_LOGICAL_XOR
%left T_LOGICAL_AND
%left T_PRINT
%left T_YIELD
%left T_DOUBLE_ARROW
%left T_YIELD_FROM
%left '=' T_PLUS_EQUAL T_MINUS_EQUAL T_MUL_EQUAL T_DIV_EQUAL T_CONCAT_EQUAL T_MOD_EQUAL T_AND_EQUAL T_OR_EQUAL T_XOR_EQUAL T_SL_EQUAL T_SR_EQUAL T_POW_EQUAL
%left '?' ':'
%right T_COALESCE
%left T_BOOLEAN_OR
%left T_BOOLEAN_AND
%left '|'
%left '^'
%left '&'
%nonassoc T_IS_EQUAL T_IS_NOT_EQUAL T_IS_IDENTICAL T_IS_NOT_IDENTICAL T_SPACESHIP
%nonassoc '<' T_IS_SMALLER_OR_EQUAL '>' T_IS_GREATER_OR_EQUAL
%left T_SL T_SR
%left '+' '-' '.'
%left '*' '/' '%'
%left '!'
%left T_INSTANCEOF
%left '~' T_INC T_DEC T_INT_CAST T_DOUBLE_CAST T_STRING_CAST T_ARRAY_CAST T_OBJECT_CAST T_BOOL_CAST T_UNSET_CAST '@'
%right T_POW
%left '['
%left T_NEW T_CLONE
%left T_NOELSE
%left T_ELSEIF
%left T_ELSE
%left T_ENDIF
%left T_STATIC T_ABSTRACT T_FINAL T_PRIVATE T_PROTECTED T_PUBLIC

/* Every terminal carries its token in the `token` member. A T_ code is 57346
   plus the token's place among the T_ names, as the generator numbers them
   for parser/tokens.h; a one-character token's code is the character itself.
   T_NOELSE is never returned by the lexer: it names the level of an if that
   has no else. */
%token <token> T_INCLUDE
%token <token> T_INCLUDE_ONCE
%token <token> T_EVAL
%token <token> T_REQUIRE
%token <token> T_REQUIRE_ONCE
%token <token> ','
%token <token> T_LOGICAL_OR
%token <token> T_LOGICAL_XOR
%token <token> T_LOGICAL_AND
%token <token> T_PRINT
%token <token> T_YIELD
%token <token> T_DOUBLE_ARROW
%token <token> T_YIELD_FROM
%token <token> '='
%token <token> T_PLUS_EQUAL
%token <token> T_MINUS_EQUAL
%token <token> T_MUL_EQUAL
%token <token> T_DIV_EQUAL
%token <token> T_CONCAT_EQUAL
%token <token> T_MOD_EQUAL
%token <token> T_AND_EQUAL
%token <token> T_OR_EQUAL
%token <token> T_XOR_EQUAL
%token <token> T_SL_EQUAL
%token <token> T_SR_EQUAL
%token <token> T_POW_EQUAL
%token <token> '?'
%token <token> ':'
%token <token> T_COALESCE
%token <token> T_BOOLEAN_OR
%token <token> T_BOOLEAN_AND
%token <token> '|'
%token <token> '^'
%token <token> '&'
%token <token> T_IS_EQUAL
%token <token> T_IS_NOT_EQUAL
%token <token> T_IS_IDENTICAL
%token <token> T_IS_NOT_IDENTICAL
%token <token> T_SPACESHIP
%token <token> '<'
%token <token> T_IS_SMALLER_OR_EQUAL
%token <token> '>'
%token <token> T_IS_GREATER_OR_EQUAL
%token <token> T_SL
%token <token> T_SR
%token <token> '+'
%token <token> '-'
%token <token> '.'
%token <token> '*'
%token <token> '/'
%token <token> '%'
%token <token> '!'
%token <token> T_INSTANCEOF
%token <token> '~'
%token <token> T_INC
%token <token> T_DEC
%token <token> T_INT_CAST
%token <token> T_DOUBLE_CAST
%token <token> T_STRING_CAST
%token <token> T_ARRAY_CAST
%token <token> T_OBJECT_CAST
%token <token> T_BOOL_CAST
%token <token> T_UNSET_CAST
%token <token> '@'
%token <token> T_POW
%token <token> '['
%token <token> T_NEW
%token <token> T_CLONE
%token <token> T_NOELSE
%token <token> T_ELSEIF
%token <token> T_ELSE
%token <token> T_ENDIF
%token <token> T_STATIC
%token <token> T_ABSTRACT
%token <token> T_FINAL
%token <token> T_PRIVATE
%token <token> T_PROTECTED
%token <token> T_PUBLIC
%token <token> T_EXIT
%token <token> T_IF
%token <token> T_LNUMBER
%token <token> T_DNUMBER
%token <token> T_STRING
%token <token> T_STRING_VARNAME
%token <token> T_VARIABLE
%token <token> T_NUM_STRING
%token <token> T_INLINE_HTML
%token <token> T_CHARACTER
%token <token> T_BAD_CHARACTER
%token <token> T_ENCAPSED_AND_WHITESPACE
%token <token> T_CONSTANT_ENCAPSED_STRING
%token <token> T_ECHO
%token <token> T_DO
%token <token> T_WHILE
%token <token> T_ENDWHILE
%token <token> T_FOR
%token <token> T_ENDFOR
%token <token> T_FOREACH
%token <token> T_ENDFOREACH
%token <token> T_DECLARE
%token <token> T_ENDDECLARE
%token <token> T_AS
%token <token> T_SWITCH
%token <token> T_ENDSWITCH
%token <token> T_CASE
%token <token> T_DEFAULT
%token <token> T_BREAK
%token <token> T_CONTINUE
%token <token> T_GOTO
%token <token> T_FUNCTION
%token <token> T_CONST
%token <token> T_RETURN
%token <token> T_TRY
%token <token> T_CATCH
%token <token> T_FINALLY
%token <token> T_THROW
%token <token> T_USE
%token <token> T_INSTEADOF
%token <token> T_GLOBAL
%token <token> T_VAR
%token <token> T_UNSET
%token <token> T_ISSET
%token <token> T_EMPTY
%token <token> T_HALT_COMPILER
%token <token> T_CLASS
%token <token> T_TRAIT
%token <token> T_INTERFACE
%token <token> T_EXTENDS
%token <token> T_IMPLEMENTS
%token <token> T_OBJECT_OPERATOR
%token <token> T_LIST
%token <token> T_ARRAY
%token <token> T_CALLABLE
%token <token> T_CLASS_C
%token <token> T_TRAIT_C
%token <token> T_METHOD_C
%token <token> T_FUNC_C
%token <token> T_LINE
%token <token> T_FILE
%token <token> T_COMMENT
%token <token> T_DOC_COMMENT
%token <token> T_OPEN_TAG
%token <token> T_OPEN_TAG_WITH_ECHO
%token <token> T_CLOSE_TAG
%token <token> T_WHITESPACE
%token <token> T_START_HEREDOC
%token <token> T_END_HEREDOC
%token <token> T_DOLLAR_OPEN_CURLY_BRACES
%token <token> T_CURLY_OPEN
%token <token> T_PAAMAYIM_NEKUDOTAYIM
%token <token> T_NAMESPACE
%token <token> T_NS_C
%token <token> T_DIR
%token <token> T_NS_SEPARATOR
%token <token> T_ELLIPSIS
%token <token> '"'
%token <token> '`'
%token <token> '{'
%token <token> '}'
%token <token> ';'
%token <token> '('
%token <token> ')'
%token <token> ']'
%token <token> '$'

/* The value member of each nonterminal. script and opt_comma carry no
   value that any rule reads. */
%type <boolWithToken> param_ref_marker param_variadic_marker return_ref_marker
%type <token> non_modifier_keyword reserved_word name_or_keyword case_label_end
%type <node> top_level_stmt qualified_name plain_stmt function_decl class_decl
%type <node> trait_decl interface_decl group_use_block typed_use_clause
%type <node> typed_group_use_block rooted_use_clause use_clause const_def
%type <node> nested_stmt full_expr opt_expr while_body for_body foreach_body
%type <node> declare_body opt_finally unset_target variable_expr
%type <node> opt_parent_class param_decl opt_param_type call_arg
%type <node> non_variable_expr global_variable static_variable class_member
%type <node> trait_rule trait_precedence_rule trait_alias_rule
%type <node> qualified_trait_method trait_method_name property_item echo_arg
%type <node> instantiation anonymous_class class_name_or_static class_ref
%type <node> base_variable builtin_construct opt_exit_arg scalar_or_constant
%type <node> captured_variable call_expr static_method_name object_member_name
%type <node> static_operand array_or_string constant_ref access_base callee
%type <node> invocable_variable static_property_access dynamic_class_ref
%type <node> interpolated_variable interpolated_offset if_stmt alt_if_stmt
%type <node> class_const_def array_element
%type <node> opt_array_element isset_arg base_type opt_return_type
%type <node> declared_type class_modifier member_modifier use_type
%type <foreachVariable> foreach_value_target
%type <nodesWithEndToken> method_body switch_body trait_use_body call_args
%type <nodesWithEndToken> opt_ctor_args
%type <list> interpolated_part_list backquote_part_list name_part_list
%type <list> catch_type_list catch_clause_list class_const_def_list
%type <list> const_def_list echo_arg_list opt_for_expr_list for_expr_list
%type <list> global_variable_list use_clause_list typed_use_clause_list
%type <list> property_item_list static_variable_list case_clause_list
%type <list> trait_rule_list unset_target_list rooted_use_clause_list
%type <list> captured_variable_list opt_captured_variable_list isset_arg_list
%type <list> raw_array_element_list array_element_list call_arg_list
%type <list> top_level_stmt_list nested_stmt_list opt_param_list param_list
%type <list> class_member_list opt_parent_interfaces opt_implements
%type <list> opt_member_modifiers property_modifiers member_modifier_list
%type <list> qualified_name_list class_modifier_list
%type <list> if_with_elseifs alt_if_with_elseifs
%type <str> pending_doc

%start script

%%
