/*
 * Makes the node for a bitwise "or", a different type from BooleanOr, which stands for "||".
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a | b".
class BitwiseOr final : public BinaryOp<BitwiseOr> {};

inline NodePtr NewBitwiseOr(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<BitwiseOr>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
