#pragma once
// What the grammar's actions reach of the parse that runs them (as `yyctx`):
// the root that the start rule sets, the lexer's pending doc comment, and
// the settings that the driver reads. One context per parse, so that two
// parses never share state.
#include <cstddef>
#include <cstdint>
#include <string>

#include "node/node.h"
#include "parser/sym_type.h"

namespace php::parser {

struct ParseContext {
  // The root of the tree: the empty statement list until the start rule
  // replaces it.
  node::NodePtr root;
  // The running lexer's pending doc comment; the declaration rules take it
  // and clear it. Null when the parse runs without the program's lexer.
  std::string* pendingDoc = nullptr;
  // Debug level of the driver (no trace is written at 0) and whether
  // syntax-error messages name the unexpected and the expected tokens.
  int debug = 0;
  bool errorVerbose = true;
  // The length of the source when known (0 if not): the tree's storage is
  // sized from it.
  std::size_t sourceBytes = 0;
  // The message of the syntax error that the parse stopped at, as the
  // driver handed it to the lexer's Error; empty when there was none.
  std::string syntaxError;
  // The unexpected lookahead's code (-1: the end of the input) and the
  // first line and byte position of the token that the lexer stored with
  // it (stale for the end and for a raw character, which store none).
  int errorCode = 0;
  int64_t errorLine = -1;
  int64_t errorPos = -1;
};

// The start rule's action: the root becomes the statement list of the file
// over `stmts`, positioned from its first statement to its last.
void SetRoot(ParseContext& ctx, const GrammarList& stmts);

// The doc comment rule's action: the pending doc comment, which is cleared
// (the empty string when none is pending).
std::string TakePendingDoc(ParseContext& ctx);

}  // namespace php::parser
