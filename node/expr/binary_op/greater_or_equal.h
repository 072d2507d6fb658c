/*
 * Makes the greater-or-equal node as a type of its own, with both operands kept in the order
 * given.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a >= b".
class GreaterOrEqual final : public BinaryOp<GreaterOrEqual> {};

inline NodePtr NewGreaterOrEqual(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<GreaterOrEqual>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
