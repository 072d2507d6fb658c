/*
 * Makes the less-than node; the operands are stored as given, the first one in Left.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a < b".
class Smaller final : public BinaryOp<Smaller> {};

inline NodePtr NewSmaller(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Smaller>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
