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
    | %empty { $$ = std::make_shared<std::vector<php::node::NodePtr>>(); }
    ;

/* A top-level statement: an ordinary statement or declaration, or one that
   may stand only at the top level. */
top_level_stmt
    : plain_stmt
    | function_decl
    | class_decl
    | trait_decl
    | interface_decl
    | T_HALT_COMPILER '(' ')' ';'
    // namespace declarations
    | T_NAMESPACE name_part_list ';'
    | T_NAMESPACE name_part_list '{' top_level_stmt_list '}'
    | T_NAMESPACE '{' top_level_stmt_list '}'
    // use declarations
    | T_USE typed_group_use_block ';'
    | T_USE use_type group_use_block ';'
    | T_USE rooted_use_clause_list ';'
    | T_USE use_type rooted_use_clause_list ';'
    // top-level constants
    | T_CONST const_def_list ';'
    ;

/* The `function` or `const` of a typed use declaration. */
use_type
    : T_FUNCTION
    | T_CONST
    ;

/* use A\{B, C}; with one use type for the whole group. */
group_use_block
    : name_part_list T_NS_SEPARATOR '{' use_clause_list opt_comma '}'
    | T_NS_SEPARATOR name_part_list T_NS_SEPARATOR '{' use_clause_list opt_comma '}'
    ;

/* use A\{function b, const C}; with a use type per clause. */
typed_group_use_block
    : name_part_list T_NS_SEPARATOR '{' typed_use_clause_list opt_comma '}'
    | T_NS_SEPARATOR name_part_list T_NS_SEPARATOR '{' typed_use_clause_list opt_comma '}'
    ;

/* An optional trailing comma. */
opt_comma
    : %empty
    | ','
    ;

typed_use_clause_list
    : typed_use_clause_list ',' typed_use_clause
    | typed_use_clause
    ;

use_clause_list
    : use_clause_list ',' use_clause
    | use_clause
    ;

rooted_use_clause_list
    : rooted_use_clause_list ',' rooted_use_clause
    | rooted_use_clause
    ;

/* One clause of a group, optionally with its own use type. */
typed_use_clause
    : use_clause
    | use_type use_clause
    ;

/* A namespaced name, optionally renamed with `as`. */
use_clause
    : name_part_list
    | name_part_list T_AS T_STRING
    ;

/* A clause of a plain use declaration, optionally with a leading separator. */
rooted_use_clause
    : use_clause
    | T_NS_SEPARATOR use_clause
    ;

/* name = value pairs of const and declare. */
const_def_list
    : const_def_list ',' const_def
    | const_def
    ;

/* The doc comment that the lexer keeps for the declaration that follows. */
pending_doc
    : %empty { $$ = TakePendingDoc(yyctx); }
    ;
