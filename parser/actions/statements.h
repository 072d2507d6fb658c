#pragma once
// Helpers of the grammar actions of statements, control-structure bodies and
// if chains.
#include <memory>
#include <utility>

#include "parser/grammar_support.h"

namespace php::parser {

// The same, ending where node `last` (a body, a clause, an expression) ends.
inline NodePtr SpanTokenNode(NodePtr n, const token::Token& first, const NodePtr& last) {
  return Finish(std::move(n), first.Comments(), NewTokenNodePosition(first, last));
}

// The same, ending where the last element of `list` ends.
inline NodePtr SpanTokenList(NodePtr n, const token::Token& first, const GrammarList& list) {
  return Finish(std::move(n), first.Comments(), NewTokenNodeListPosition(first, list));
}

// The body of an alternative-syntax loop or declare: its statements from the
// ':' to the ';' after the closing keyword.
inline NodePtr ColonBody(const token::Token& colon, const GrammarList& stmts,
                         const token::Token& semicolon) {
  return SpanTokens(NewStmtList(stmts), colon, semicolon);
}

// The statements of one branch of an alternative-syntax if: the comments of
// its ':', the span of the statements themselves (-1 when there are none).
inline NodePtr BranchBody(const token::Token& colon, const GrammarList& stmts) {
  return Finish(NewStmtList(stmts), colon.Comments(), NewNodeListPosition(stmts));
}

// A switch body: its clauses and the token that closes it.
inline std::shared_ptr<NodesWithEndToken> SwitchBody(GrammarList clauses,
                                                     const token::Token& end) {
  return std::make_shared<NodesWithEndToken>(NodesWithEndToken{std::move(clauses), end});
}

// A try statement ends with its finally block when there is one, else with
// its last catch clause (-1 when there is none).
inline NodePtr TryStmt(const token::Token& tryToken, const GrammarList& stmts,
                       const GrammarList& catches, const NodePtr& finally) {
  NodePtr n = NewTry(stmts, catches, finally);
  return finally ? SpanTokenNode(std::move(n), tryToken, finally)
                 : SpanTokenList(std::move(n), tryToken, catches);
}

// The if head `head` (an If or an AltIf, by `K`) with one more elseif branch,
// and with its else branch. The grammar only ever passes a head of kind `K`.
template <class K>
NodePtr WithElseIf(const NodePtr& head, NodePtr branch) {
  return static_cast<const K&>(*head).AddElseIf(std::move(branch));
}
template <class K>
NodePtr WithElse(const NodePtr& head, NodePtr branch) {
  return static_cast<const K&>(*head).SetElse(std::move(branch));
}

}  // namespace php::parser
