#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// One "elseif (condition) statement" branch of an If.
class ElseIf final : public CondStmtKind<ElseIf> {};

inline NodePtr NewElseIf(NodePtr Cond, NodePtr Stmt) {
  return Build<ElseIf>(std::move(Cond), std::move(Stmt));
}

}  // namespace php::node::stmt
