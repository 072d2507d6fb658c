#pragma once
// Helpers of the grammar actions of statements, control-structure bodies and
// if chains.
#include <memory>
#include <utility>

#include "parser/grammar_support.h"

namespace php::parser {

// `n` from token `first` to the last element of `list`, or to token
// `whenEmpty` when the list is empty: a clause without statements ends at
// its own last token.
inline NodePtr SpanTokenList(NodePtr&& n, const token::Token& first, const GrammarList& list,
                             const token::Token& whenEmpty) {
  if (!list || list->empty()) return SpanTokens(std::move(n), first, whenEmpty);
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

// The value target of a foreach written after '&': it keeps the comments of
// the '&' before its own, and its own span.
inline NodePtr ByRefTarget(const token::Token& amp, NodePtr target) {
  if (!amp.Comments() || amp.Comments()->empty()) return target;
  comment::List comments = JoinComments(amp.Comments(), CommentsOfNode(target));
  return WithComments(std::move(target), std::move(comments));
}

// A try statement ends with its finally block when there is one, else with
// its last catch clause, else with the '}' of its block (`close`).
inline NodePtr TryStmt(const token::Token& tryToken, const GrammarList& stmts,
                       const token::Token& close, const GrammarList& catches,
                       const NodePtr& finally) {
  NodePtr n = NewTry(stmts, catches, finally);
  return finally ? SpanTokenNode(std::move(n), tryToken, finally)
                 : SpanTokenList(std::move(n), tryToken, catches, close);
}

// The if statement of kind `K` (If or AltIf) that closes an if chain under
// construction: `chain` holds the head (condition and body) first, then the
// elseif branches in source order, appended in place so that a branch costs
// O(1). The head is copied once, with the branches as its else-if list
// (absent when there are none) and `elseBranch` when it is not absent; its
// comments and position stay the head's.
template <class K>
NodePtr IfFromChain(const GrammarList& chain, NodePtr elseBranch) {
  NodePtr n = chain->front();
  if (chain->size() > 1) {
    n = CopyWith(static_cast<const K&>(*n), &K::ElseIf,
                 MakeList(std::vector<NodePtr>(chain->begin() + 1, chain->end())));
  }
  if (elseBranch) n = static_cast<const K&>(*n).SetElse(std::move(elseBranch));
  return n;
}

}  // namespace php::parser
