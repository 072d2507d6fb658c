/*
 * Makes the multiplication node; its type is the one thing it adds to the shared record.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a * b".
class Mul final : public BinaryOp<Mul> {};

inline NodePtr NewMul(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Mul>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
