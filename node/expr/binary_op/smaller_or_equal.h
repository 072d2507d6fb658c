/*
 * Makes the less-or-equal node, its own type rather than a Smaller with a flag or a negated
 * Greater.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a <= b".
class SmallerOrEqual final : public BinaryOp<SmallerOrEqual> {};

inline NodePtr NewSmallerOrEqual(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<SmallerOrEqual>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
