/*
 * Makes addition-assignment nodes, a type separate from the Plus in binary_op, which stands for
 * the plain sum.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "+=".
class Plus final : public AssignOp<Plus> {};

inline NodePtr NewPlus(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Plus>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
