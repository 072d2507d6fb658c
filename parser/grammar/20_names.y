/* Names: keywords that may stand as a member or constant name, and
   plain, relative (namespace\...) and fully qualified (\...) names.
   The keyword rules build nothing: each passes its token up as written, so
   that the rule using it makes its Identifier as from a T_STRING. */

/* Every word keyword except the six modifiers, yield from and
   __halt_compiler. */
non_modifier_keyword
    : T_INCLUDE
    | T_INCLUDE_ONCE
    | T_EVAL
    | T_REQUIRE
    | T_REQUIRE_ONCE
    | T_LOGICAL_OR
    | T_LOGICAL_XOR
    | T_LOGICAL_AND
    | T_INSTANCEOF
    | T_NEW
    | T_CLONE
    | T_EXIT
    | T_IF
    | T_ELSEIF
    | T_ELSE
    | T_ENDIF
    | T_ECHO
    | T_DO
    | T_WHILE
    | T_ENDWHILE
    | T_FOR
    | T_ENDFOR
    | T_FOREACH
    | T_ENDFOREACH
    | T_DECLARE
    | T_ENDDECLARE
    | T_AS
    | T_TRY
    | T_CATCH
    | T_FINALLY
    | T_THROW
    | T_USE
    | T_INSTEADOF
    | T_GLOBAL
    | T_VAR
    | T_UNSET
    | T_ISSET
    | T_EMPTY
    | T_CONTINUE
    | T_GOTO
    | T_FUNCTION
    | T_CONST
    | T_RETURN
    | T_PRINT
    | T_YIELD
    | T_LIST
    | T_SWITCH
    | T_ENDSWITCH
    | T_CASE
    | T_DEFAULT
    | T_BREAK
    | T_ARRAY
    | T_CALLABLE
    | T_EXTENDS
    | T_IMPLEMENTS
    | T_NAMESPACE
    | T_TRAIT
    | T_INTERFACE
    | T_CLASS
    | T_CLASS_C
    | T_TRAIT_C
    | T_FUNC_C
    | T_METHOD_C
    | T_LINE
    | T_FILE
    | T_DIR
    | T_NS_C
    ;

/* Any keyword, the modifiers included. */
reserved_word
    : non_modifier_keyword
    | T_STATIC
    | T_ABSTRACT
    | T_FINAL
    | T_PRIVATE
    | T_PROTECTED
    | T_PUBLIC
    ;

/* An identifier or a keyword: member, constant and method names. */
name_or_keyword
    : T_STRING
    | reserved_word
    ;

/* The segments of a namespaced name, one NamePart per word; the separators
   leave no trace. */
name_part_list
    : T_STRING                                  { $$ = NewGrammarList(FromToken(NewNamePart($1.Value), $1)); }
    | name_part_list T_NS_SEPARATOR T_STRING    { $$ = AppendNamePart($1, $3); }
    ;

/* A name as written: plain, relative to the current namespace, or fully
   qualified. The two prefixed forms keep their own kind, which starts at the
   prefix and takes its comments. */
qualified_name
    : name_part_list                            { $$ = NameOverParts($1); }
    | T_NAMESPACE T_NS_SEPARATOR name_part_list { $$ = Finish(NewRelative($3), $1.Comments(), NewTokenNodeListPosition($1, $3)); }
    | T_NS_SEPARATOR name_part_list             { $$ = Finish(NewFullyQualified($2), $1.Comments(), NewTokenNodeListPosition($1, $2)); }
    ;
