#pragma once
#include "node/stmt/if_kind.h"

namespace php::node::stmt {

// An if statement in the colon syntax, closed by endif, with its AltElseIf
// and AltElse branches.
class AltIf final : public IfKind<AltIf> {};

inline NodePtr NewAltIf(NodePtr Cond, NodePtr Stmt) {
  return NewIfHead<AltIf>(std::move(Cond), std::move(Stmt));
}

}  // namespace php::node::stmt
