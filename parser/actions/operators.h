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
#include <utility>

#include "parser/grammar_support.h"

namespace php::parser {

// A constructor of a kind with two children (binary operators, assignments,
// instanceof) and of a kind with one.
using NewPairNode = NodePtr (*)(NodePtr, NodePtr);
using NewSingleNode = NodePtr (*)(NodePtr);

// "left op right", "variable op= value", "expr instanceof class".
inline NodePtr Infix(NewPairNode make, Operand left, Operand right) {
  return SpanNodes(make(left.node, right.node), left, right);
}

// "op operand": unary operators, casts, clone, print, include, ...
inline NodePtr Prefix(NewSingleNode make, const token::Token& op, Operand operand) {
  return SpanTokenNode(make(operand.node), op, operand);
}

// "variable++" and "variable--".
inline NodePtr Postfix(NewSingleNode make, Operand operand, const token::Token& op) {
  return SpanNodeToken(make(operand.node), operand, op);
}

// "list(...) = value" and "[...] = value": the assignment of `value` to the
// finished `target`, from the target's first token `t` to the end of the
// value; the target and the assignment both take the comments of `t`.
inline NodePtr Destructuring(const NodePtr& target, const token::Token& t, Operand value) {
  return SpanTokenNode(assign_op::NewAssign(target, value.node), t, value);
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

// "exit" or "die", with its optional parenthesised argument `arg`: it ends
// at the ')' when the parentheses are written, else at the keyword.
inline NodePtr ExitExpr(const token::Token& keyword, Operand arg) {
  NodePtr n = NewExit(arg.node, IsDieKeyword(keyword));
  if (arg.brackets) return SpanTokenNode(std::move(n), keyword, arg);
  return FromToken(std::move(n), keyword);
}

}  // namespace php::parser
