/*
 * Gives "^=" a node type that differs from the other assignments only in type, not in fields.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "^=".
class BitwiseXor final : public AssignOp<BitwiseXor> {};

inline NodePtr NewBitwiseXor(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<BitwiseXor>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
