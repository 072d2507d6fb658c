/*
 * Makes the power node, with the base stored in Left and the exponent in Right.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a ** b".
class Pow final : public BinaryOp<Pow> {};

inline NodePtr NewPow(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Pow>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
