/*
 * Makes the node for the keyword "and", separate from BooleanAnd so that the spelling in the
 * source stays known.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a and b".
class LogicalAnd final : public BinaryOp<LogicalAnd> {};

inline NodePtr NewLogicalAnd(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<LogicalAnd>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
