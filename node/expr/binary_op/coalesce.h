/*
 * Makes the null-coalescing node: Left holds the value tried first, Right the fallback for null or
 * unset.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a ?? b".
class Coalesce final : public BinaryOp<Coalesce> {};

inline NodePtr NewCoalesce(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Coalesce>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
