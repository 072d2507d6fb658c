/*
 * Gives ".=" its own node type, whose fields and their order come from the shared assignment base.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment ".=".
class Concat final : public AssignOp<Concat> {};

inline NodePtr NewConcat(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Concat>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
