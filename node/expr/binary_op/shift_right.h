/*
 * Makes the right-shift node: Left is the value shifted and Right the number of bit positions.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a >> b".
class ShiftRight final : public BinaryOp<ShiftRight> {};

inline NodePtr NewShiftRight(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<ShiftRight>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
