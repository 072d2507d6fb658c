/*
 * Makes the node for a bitwise "and"; the first argument fills Left and the second fills Right.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a & b".
class BitwiseAnd final : public BinaryOp<BitwiseAnd> {};

inline NodePtr NewBitwiseAnd(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<BitwiseAnd>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
