/*
 * Makes left-shift-assignment nodes; the first argument is the variable shifted and stored to, the
 * second the shift count.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "<<=".
class ShiftLeft final : public AssignOp<ShiftLeft> {};

inline NodePtr NewShiftLeft(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<ShiftLeft>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
