/*
 * Gives "&=" its own node type over the shared assignment record, built from target first, then
 * value.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "&=".
class BitwiseAnd final : public AssignOp<BitwiseAnd> {};

inline NodePtr NewBitwiseAnd(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<BitwiseAnd>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
