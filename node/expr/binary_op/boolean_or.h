/*
 * Makes the node for the symbolic "or"; the keyword form, which binds more loosely, is LogicalOr.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a || b".
class BooleanOr final : public BinaryOp<BooleanOr> {};

inline NodePtr NewBooleanOr(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<BooleanOr>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
