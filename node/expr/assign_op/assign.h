#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// Plain assignment "$v = expr", also "list(...) = expr" and "[...] = expr".
class Assign final : public AssignOp<Assign> {};

inline NodePtr NewAssign(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Assign>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
