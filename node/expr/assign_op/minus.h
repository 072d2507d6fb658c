/*
 * Gives subtraction-assignment its own node type and passes the target, then the value, to the
 * shared builder.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "-=".
class Minus final : public AssignOp<Minus> {};

inline NodePtr NewMinus(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Minus>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
