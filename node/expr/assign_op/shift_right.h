/*
 * Makes right-shift-assignment nodes; the namespace keeps this ShiftRight apart from the binary_op
 * one, which stores nothing.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment ">>=".
class ShiftRight final : public AssignOp<ShiftRight> {};

inline NodePtr NewShiftRight(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<ShiftRight>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
