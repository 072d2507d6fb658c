/*
 * Makes multiplication-assignment nodes; the target must come first, because both arguments have
 * the same type.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "*=".
class Mul final : public AssignOp<Mul> {};

inline NodePtr NewMul(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Mul>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
