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

ParseResult Run(std::unique_ptr<Lexer> lexer, std::size_t sourceBytes) {
  // Each parse has its own root, settings and lexer: nothing carries over
  // from an earlier parse.
  ParseContext ctx;
  ctx.debug = 0;
  ctx.errorVerbose = true;
  ctx.root = node::stmt::NewStmtList(node::MakeList({}));
  ctx.pendingDoc = &lexer->phpDocComment;
  ctx.sourceBytes = sourceBytes;
  const int result = yyParse(*lexer, ctx);
  const std::string readError = lexer->reportReadError();
  std::string message = std::move(ctx.syntaxError);
  if (message.empty()) message = readError;
  return {std::move(ctx.root), result == 0 && readError.empty(), std::move(message), lexer->takeMessages()};
}

}  // namespace

ParseResult ParseWithStatus(std::istream& src, std::string_view fName) {
  return Run(newLexer(src, fName), 0);
}

ParseResult ParseWithStatus(std::string_view src, std::string_view fName) {
  return Run(newLexer(src, fName), src.size());
}

node::NodePtr Parse(std::istream& src, std::string_view fName) { return ParseWithStatus(src, fName).root; }

node::NodePtr Parse(std::string_view src, std::string_view fName) { return ParseWithStatus(src, fName).root; }

}  // namespace php::parser
