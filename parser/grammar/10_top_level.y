/* Top level of a file: the statement list of the file and of braced
   namespaces, namespace declarations, use declarations (plain, typed and
   grouped), top-level constants and __halt_compiler(). */

/* The whole file. */
script
    : top_level_stmt_list { SetRoot(yyctx, $1); }
    ;

/* Statements of a file or of a braced namespace body. */
top_level_stmt_list
    : top_level_stmt_list top_level_stmt { $$->push_back($2); }
    | %empty { $$ = NewGrammarList(); }
    ;

/* A top-level statement: an ordinary statement or declaration, or one that
   may stand only at the top level. */
top_level_stmt
    : plain_stmt
    | function_decl
    | class_decl
    | trait_decl
    | interface_decl
    | T_HALT_COMPILER '(' ')' ';'                              { $$ = SpanTokens(NewHaltCompiler(), $1, $4); }
    // namespace declarations
    | T_NAMESPACE name_part_list ';'                           { $$ = SpanTokens(NewNamespace(NameOverParts($2), nullptr), $1, $3); }
    | T_NAMESPACE name_part_list '{' top_level_stmt_list '}'   { $$ = SpanTokens(NewNamespace(NameOverParts($2), $4), $1, $5); }
    | T_NAMESPACE '{' top_level_stmt_list '}'                  { $$ = SpanTokens(NewNamespace(nullptr, $3), $1, $4); }
    // use declarations
    | T_USE typed_group_use_block ';'                          { $$ = GroupUseDecl($1, nullptr, $2, $3); }
    | T_USE use_type group_use_block ';'                       { $$ = GroupUseDecl($1, $2, $3, $4); }
    | T_USE rooted_use_clause_list ';'                         { $$ = SpanTokens(NewUseList(nullptr, $2), $1, $3); }
    | T_USE use_type rooted_use_clause_list ';'                { $$ = SpanTokens(NewUseList($2, $3), $1, $4); }
    // top-level constants
    | T_CONST const_def_list ';'                               { $$ = SpanTokens(NewConstList($2), $1, $3); }
    ;

/* The `function` or `const` of a typed use declaration. */
use_type
    : T_FUNCTION { $$ = IdentifierOf($1); }
    | T_CONST    { $$ = IdentifierOf($1); }
    ;

/* use A\{B, C}; with one use type for the whole group. The declaration
   that holds a group spans from its `use` to its ';' and takes the comments
   of `use`, then those of the group's leading separator, which the group
   holds until then (GroupUseDecl). */
group_use_block
    : name_part_list T_NS_SEPARATOR '{' use_clause_list opt_comma '}'                { $$ = NewGroupUse(nullptr, NameOverParts($1), $4); }
    | T_NS_SEPARATOR name_part_list T_NS_SEPARATOR '{' use_clause_list opt_comma '}' { $$ = RootedGroupUse($1, $2, $5); }
    ;

/* use A\{function b, const C}; with a use type per clause. */
typed_group_use_block
    : name_part_list T_NS_SEPARATOR '{' typed_use_clause_list opt_comma '}'                { $$ = NewGroupUse(nullptr, NameOverParts($1), $4); }
    | T_NS_SEPARATOR name_part_list T_NS_SEPARATOR '{' typed_use_clause_list opt_comma '}' { $$ = RootedGroupUse($1, $2, $5); }
    ;

/* An optional trailing comma. */
opt_comma
    : %empty
    | ','
    ;

typed_use_clause_list
    : typed_use_clause_list ',' typed_use_clause { $$ = Append($1, $3); }
    | typed_use_clause                           { $$ = NewGrammarList($1); }
    ;

use_clause_list
    : use_clause_list ',' use_clause { $$ = Append($1, $3); }
    | use_clause                     { $$ = NewGrammarList($1); }
    ;

rooted_use_clause_list
    : rooted_use_clause_list ',' rooted_use_clause { $$ = Append($1, $3); }
    | rooted_use_clause                            { $$ = NewGrammarList($1); }
    ;

/* One clause of a group, optionally with its own use type; a typed clause
   starts at its type keyword and takes its comments. */
typed_use_clause
    : use_clause
    | use_type use_clause { $$ = TypedUseClause($1, $2); }
    ;

/* A namespaced name, optionally renamed with `as`. */
use_clause
    : name_part_list                { $$ = UseClause($1, nullptr, NewNodeListPosition($1)); }
    | name_part_list T_AS T_STRING  { $$ = UseClause($1, IdentifierOf($3), NewNodeListTokenPosition($1, $3)); }
    ;

/* A clause of a plain use declaration, optionally with a leading separator. */
rooted_use_clause
    : use_clause
    | T_NS_SEPARATOR use_clause { $$ = $2; }
    ;

/* name = value pairs of const and declare. */
const_def_list
    : const_def_list ',' const_def { $$ = Append($1, $3); }
    | const_def                    { $$ = NewGrammarList($1); }
    ;

/* The doc comment that the lexer keeps for the declaration that follows. */
pending_doc
    : %empty { $$ = TakePendingDoc(yyctx); }
    ;
