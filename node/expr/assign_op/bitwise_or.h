/*
 * Gives "|=" its own node type; target and value are moved on to the shared assignment
 * constructor.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "|=".
class BitwiseOr final : public AssignOp<BitwiseOr> {};

inline NodePtr NewBitwiseOr(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<BitwiseOr>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
