#pragma once
#include "node/stmt/if_kind.h"

namespace php::node::stmt {

// A plain if statement with its ElseIf and Else branches.
class If final : public IfKind<If> {};

inline NodePtr NewIf(NodePtr Cond, NodePtr Stmt) {
  return NewIfHead<If>(std::move(Cond), std::move(Stmt));
}

}  // namespace php::node::stmt
