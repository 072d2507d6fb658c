%{
#include "parser/grammar_actions.h"
%}

/* Declarations of the PHP grammar: operator precedence, the terminals with
   their token codes, the value member of every nonterminal, the start symbol.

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
   plus the token's place among the T_ names; a one-character token's code is
   the character itself. T_NOELSE is never returned by the lexer: it names
   the level of an if that has no else. */
%token <token> T_INCLUDE 57346
%token <token> T_INCLUDE_ONCE 57347
%token <token> T_EVAL 57348
%token <token> T_REQUIRE 57349
%token <token> T_REQUIRE_ONCE 57350
%token <token> ','
%token <token> T_LOGICAL_OR 57351
%token <token> T_LOGICAL_XOR 57352
%token <token> T_LOGICAL_AND 57353
%token <token> T_PRINT 57354
%token <token> T_YIELD 57355
%token <token> T_DOUBLE_ARROW 57356
%token <token> T_YIELD_FROM 57357
%token <token> '='
%token <token> T_PLUS_EQUAL 57358
%token <token> T_MINUS_EQUAL 57359
%token <token> T_MUL_EQUAL 57360
%token <token> T_DIV_EQUAL 57361
%token <token> T_CONCAT_EQUAL 57362
%token <token> T_MOD_EQUAL 57363
%token <token> T_AND_EQUAL 57364
%token <token> T_OR_EQUAL 57365
%token <token> T_XOR_EQUAL 57366
%token <token> T_SL_EQUAL 57367
%token <token> T_SR_EQUAL 57368
%token <token> T_POW_EQUAL 57369
%token <token> '?'
%token <token> ':'
%token <token> T_COALESCE 57370
%token <token> T_BOOLEAN_OR 57371
%token <token> T_BOOLEAN_AND 57372
%token <token> '|'
%token <token> '^'
%token <token> '&'
%token <token> T_IS_EQUAL 57373
%token <token> T_IS_NOT_EQUAL 57374
%token <token> T_IS_IDENTICAL 57375
%token <token> T_IS_NOT_IDENTICAL 57376
%token <token> T_SPACESHIP 57377
%token <token> '<'
%token <token> T_IS_SMALLER_OR_EQUAL 57378
%token <token> '>'
%token <token> T_IS_GREATER_OR_EQUAL 57379
%token <token> T_SL 57380
%token <token> T_SR 57381
%token <token> '+'
%token <token> '-'
%token <token> '.'
%token <token> '*'
%token <token> '/'
%token <token> '%'
%token <token> '!'
%token <token> T_INSTANCEOF 57382
%token <token> '~'
%token <token> T_INC 57383
%token <token> T_DEC 57384
%token <token> T_INT_CAST 57385
%token <token> T_DOUBLE_CAST 57386
%token <token> T_STRING_CAST 57387
%token <token> T_ARRAY_CAST 57388
%token <token> T_OBJECT_CAST 57389
%token <token> T_BOOL_CAST 57390
%token <token> T_UNSET_CAST 57391
%token <token> '@'
%token <token> T_POW 57392
%token <token> '['
%token <token> T_NEW 57393
%token <token> T_CLONE 57394
%token <token> T_NOELSE 57395
%token <token> T_ELSEIF 57396
%token <token> T_ELSE 57397
%token <token> T_ENDIF 57398
%token <token> T_STATIC 57399
%token <token> T_ABSTRACT 57400
%token <token> T_FINAL 57401
%token <token> T_PRIVATE 57402
%token <token> T_PROTECTED 57403
%token <token> T_PUBLIC 57404
%token <token> T_EXIT 57405
%token <token> T_IF 57406
%token <token> T_LNUMBER 57407
%token <token> T_DNUMBER 57408
%token <token> T_STRING 57409
%token <token> T_STRING_VARNAME 57410
%token <token> T_VARIABLE 57411
%token <token> T_NUM_STRING 57412
%token <token> T_INLINE_HTML 57413
%token <token> T_CHARACTER 57414
%token <token> T_BAD_CHARACTER 57415
%token <token> T_ENCAPSED_AND_WHITESPACE 57416
%token <token> T_CONSTANT_ENCAPSED_STRING 57417
%token <token> T_ECHO 57418
%token <token> T_DO 57419
%token <token> T_WHILE 57420
%token <token> T_ENDWHILE 57421
%token <token> T_FOR 57422
%token <token> T_ENDFOR 57423
%token <token> T_FOREACH 57424
%token <token> T_ENDFOREACH 57425
%token <token> T_DECLARE 57426
%token <token> T_ENDDECLARE 57427
%token <token> T_AS 57428
%token <token> T_SWITCH 57429
%token <token> T_ENDSWITCH 57430
%token <token> T_CASE 57431
%token <token> T_DEFAULT 57432
%token <token> T_BREAK 57433
%token <token> T_CONTINUE 57434
%token <token> T_GOTO 57435
%token <token> T_FUNCTION 57436
%token <token> T_CONST 57437
%token <token> T_RETURN 57438
%token <token> T_TRY 57439
%token <token> T_CATCH 57440
%token <token> T_FINALLY 57441
%token <token> T_THROW 57442
%token <token> T_USE 57443
%token <token> T_INSTEADOF 57444
%token <token> T_GLOBAL 57445
%token <token> T_VAR 57446
%token <token> T_UNSET 57447
%token <token> T_ISSET 57448
%token <token> T_EMPTY 57449
%token <token> T_HALT_COMPILER 57450
%token <token> T_CLASS 57451
%token <token> T_TRAIT 57452
%token <token> T_INTERFACE 57453
%token <token> T_EXTENDS 57454
%token <token> T_IMPLEMENTS 57455
%token <token> T_OBJECT_OPERATOR 57456
%token <token> T_LIST 57457
%token <token> T_ARRAY 57458
%token <token> T_CALLABLE 57459
%token <token> T_CLASS_C 57460
%token <token> T_TRAIT_C 57461
%token <token> T_METHOD_C 57462
%token <token> T_FUNC_C 57463
%token <token> T_LINE 57464
%token <token> T_FILE 57465
%token <token> T_COMMENT 57466
%token <token> T_DOC_COMMENT 57467
%token <token> T_OPEN_TAG 57468
%token <token> T_OPEN_TAG_WITH_ECHO 57469
%token <token> T_CLOSE_TAG 57470
%token <token> T_WHITESPACE 57471
%token <token> T_START_HEREDOC 57472
%token <token> T_END_HEREDOC 57473
%token <token> T_DOLLAR_OPEN_CURLY_BRACES 57474
%token <token> T_CURLY_OPEN 57475
%token <token> T_PAAMAYIM_NEKUDOTAYIM 57476
%token <token> T_NAMESPACE 57477
%token <token> T_NS_C 57478
%token <token> T_DIR 57479
%token <token> T_NS_SEPARATOR 57480
%token <token> T_ELLIPSIS 57481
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
