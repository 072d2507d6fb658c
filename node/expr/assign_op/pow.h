/*
 * Makes power-assignment nodes, handing both operands on by move to the builder shared by the
 * family.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "**=".
class Pow final : public AssignOp<Pow> {};

inline NodePtr NewPow(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Pow>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
