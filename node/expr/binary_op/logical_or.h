/*
 * Makes the node for the keyword "or", so a tree can still tell it from "||".
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a or b".
class LogicalOr final : public BinaryOp<LogicalOr> {};

inline NodePtr NewLogicalOr(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<LogicalOr>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
