/*
 * Makes the addition node; the assign_op namespace has a Plus too, for the assigning form.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a + b".
class Plus final : public BinaryOp<Plus> {};

inline NodePtr NewPlus(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Plus>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
