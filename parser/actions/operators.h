#pragma once
// Helpers of the grammar actions of operators and the other expressions:
// assignments, binary, prefix and postfix operators, casts, exit, yield and
// the built-in constructs.
//
// An operator node whose first operand comes first takes the comments of
// that operand and starts where it starts; a node that starts with a token
// (a prefix operator, a keyword, an opening bracket) takes that token's
// comments and starts at it.
#include <string_view>

#include "parser/grammar_support.h"

namespace php::parser {

// A constructor of a kind with two children (binary operators, assignments,
// instanceof) and of a kind with one.
using NewPairNode = NodePtr (*)(NodePtr, NodePtr);
using NewSingleNode = NodePtr (*)(NodePtr);

// `n` with the comments of `first` and the span from `first` to `last`.
inline NodePtr OperandFirst(NodePtr n, const NodePtr& first, const NodePtr& last) {
  return Finish(std::move(n), CommentsOfNode(first), NewNodesPosition(first, last));
}

// `n` with the comments of token `t` and the span from `t` to the end of
// `last` (-1 for the end when `last` is absent).
inline NodePtr TokenFirst(NodePtr n, const token::Token& t, const NodePtr& last) {
  return Finish(std::move(n), t.Comments(), NewTokenNodePosition(t, last));
}

// "left op right", "variable op= value", "expr instanceof class".
inline NodePtr Infix(NewPairNode make, NodePtr left, NodePtr right) {
  // The operand's node outlives its handle: it stays in the tree's storage.
  const comment::List& comments = CommentsOfNode(left);
  PositionPtr position = NewNodesPosition(left, right);
  return Finish(make(std::move(left), std::move(right)), comments, position);
}

// "op operand": unary operators, casts, clone, print, include, ...
inline NodePtr Prefix(NewSingleNode make, const token::Token& op, NodePtr operand) {
  PositionPtr position = NewTokenNodePosition(op, operand);
  return Finish(make(std::move(operand)), op.Comments(), std::move(position));
}

// "variable++" and "variable--".
inline NodePtr Postfix(NewSingleNode make, NodePtr operand, const token::Token& op) {
  const comment::List& comments = CommentsOfNode(operand);
  PositionPtr position = NewNodeTokenPosition(operand, op);
  return Finish(make(std::move(operand)), comments, position);
}

// "list(...) = value" and "[...] = value": the assignment of `value` to the
// finished `target`, from the target's first token `t` to the end of the
// value; the target and the assignment both take the comments of `t`.
inline NodePtr Destructuring(NodePtr target, const token::Token& t, NodePtr value) {
  PositionPtr position = NewTokenNodePosition(t, value);
  return Finish(assign_op::NewAssign(std::move(target), std::move(value)), t.Comments(),
                std::move(position));
}

// Whether the exit keyword `t` was written "die", in any letter case (the
// lexer gives the same token for "exit" and "die", with the word as written).
inline bool IsDieKeyword(const token::Token& t) {
  std::string_view word = t.Value;
  if (word.size() != 3) return false;
  constexpr std::string_view die = "die";
  for (size_t i = 0; i < die.size(); ++i) {
    if ((word[i] | 0x20) != die[i]) return false;
  }
  return true;
}

}  // namespace php::parser
