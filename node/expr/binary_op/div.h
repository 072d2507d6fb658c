/*
 * Makes the division node, with the dividend stored in Left and the divisor in Right.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a / b".
class Div final : public BinaryOp<Div> {};

inline NodePtr NewDiv(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Div>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
