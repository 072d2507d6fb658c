/*
 * Gives "/=" its own node type, handing target and value to the shared constructor in field order.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "/=".
class Div final : public AssignOp<Div> {};

inline NodePtr NewDiv(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Div>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
