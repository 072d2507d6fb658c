/*
 * Makes the node for the symbolic "and"; the keyword form, which binds more loosely, is
 * LogicalAnd.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a && b".
class BooleanAnd final : public BinaryOp<BooleanAnd> {};

inline NodePtr NewBooleanAnd(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<BooleanAnd>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
