/*
 * Makes the remainder node, with the dividend stored in Left and the divisor in Right.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a % b".
class Mod final : public BinaryOp<Mod> {};

inline NodePtr NewMod(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Mod>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
