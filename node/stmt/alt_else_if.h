#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// One "elseif (condition):" branch of an AltIf; its body is a StmtList.
class AltElseIf final : public CondStmtKind<AltElseIf> {};

inline NodePtr NewAltElseIf(NodePtr Cond, NodePtr Stmt) {
  return Build<AltElseIf>(std::move(Cond), std::move(Stmt));
}

}  // namespace php::node::stmt
