/*
 * Makes remainder-assignment nodes; the type argument alone selects the kind, since the class
 * declares no members itself.
 */
#pragma once
#include "node/expr/assign_op/assign_op.h"

namespace php::node::expr::assign_op {

// The compound assignment "%=".
class Mod final : public AssignOp<Mod> {};

inline NodePtr NewMod(NodePtr Variable, NodePtr Expression) {
  return NewAssignOpNode<Mod>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
