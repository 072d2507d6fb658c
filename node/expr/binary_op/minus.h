/*
 * Makes the subtraction node with two operands; Left is the value from which Right is taken.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a - b".
class Minus final : public BinaryOp<Minus> {};

inline NodePtr NewMinus(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Minus>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
