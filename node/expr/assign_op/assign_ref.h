#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// Assignment by reference, "$v = &expr".
class AssignRef final : public AssignOp<AssignRef> {};

inline NodePtr NewAssignRef(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<AssignRef>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
