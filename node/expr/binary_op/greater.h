/*
 * Makes the greater-than node; operands stay in source order rather than being swapped into a
 * Smaller.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a > b".
class Greater final : public BinaryOp<Greater> {};

inline NodePtr NewGreater(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Greater>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
