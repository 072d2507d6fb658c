/*
 * Makes the left-shift node: Left is the value shifted and Right the number of bit positions.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a << b".
class ShiftLeft final : public BinaryOp<ShiftLeft> {};

inline NodePtr NewShiftLeft(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<ShiftLeft>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
