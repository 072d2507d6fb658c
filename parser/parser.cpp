#include "parser/parser.h"

#include <memory>
#include <utility>

#include "node/stmt/stmt_list.h"
#include "parser/driver.h"
#include "parser/lexer.h"
#include "parser/parse_context.h"
#include "parser/positions.h"

namespace php::parser {

void SetRoot(ParseContext& ctx, const GrammarList& stmts) {
  ctx.root = node::WithPosition(node::stmt::NewStmtList(stmts), NewNodeListPosition(stmts));
}

std::string TakePendingDoc(ParseContext& ctx) {
  if (ctx.pendingDoc == nullptr) return {};
  return std::exchange(*ctx.pendingDoc, std::string());
}

namespace {

// Where the syntax error of `ctx` stands: the unexpected token's first line
// and byte, the raw character's, or the end of the source.
Lexer::Place ErrorPlace(const ParseContext& ctx, const Lexer& lexer) {
  if (ctx.errorCode == -1) return lexer.endPlace();
  if (const Lexer::Place raw = lexer.rawCharacterPlace(); raw.pos > 0) return raw;
  return {ctx.errorLine, ctx.errorPos};
}

// `write`: whether the messages also go to the standard error stream as the
// parse writes them.
ParseResult Run(std::unique_ptr<Lexer> lexer, std::size_t sourceBytes, bool write) {
  // Each parse has its own root, settings and lexer: nothing carries over
  // from an earlier parse.
  ParseContext ctx;
  ctx.debug = 0;
  ctx.errorVerbose = true;
  ctx.root = node::stmt::NewStmtList(node::MakeList({}));
  ctx.pendingDoc = &lexer->phpDocComment;
  ctx.sourceBytes = sourceBytes;
  lexer->writeMessages(write);
  const int result = yyParse(*lexer, ctx);
  const std::string readError = lexer->reportReadError();
  ParseResult r;
  r.accepted = result == 0 && readError.empty();
  // A read that failed cut the source short: a syntax error in what was read
  // may be only the cut's effect, so the read error is what the parse failed
  // of, and no place in the cut text is given for it.
  if (readError.empty() && !ctx.syntaxError.empty()) {
    const Lexer::Place at = ErrorPlace(ctx, *lexer);
    r.errorLine = at.line;
    r.errorColumn = lexer->columnOf(at.pos);
    r.errorPos = at.pos;
  }
  r.root = std::move(ctx.root);
  r.message = readError.empty() ? std::move(ctx.syntaxError) : readError;
  r.messages = lexer->takeMessages();
  return r;
}

}  // namespace

ParseResult ParseWithStatus(std::istream& src, std::string_view fName) {
  return Run(newLexer(src, fName), 0, false);
}

ParseResult ParseWithStatus(std::string_view src, std::string_view fName) {
  return Run(newLexer(src, fName), src.size(), false);
}

node::NodePtr Parse(std::istream& src, std::string_view fName) { return Run(newLexer(src, fName), 0, true).root; }

node::NodePtr Parse(std::string_view src, std::string_view fName) {
  return Run(newLexer(src, fName), src.size(), true).root;
}

}  // namespace php::parser
