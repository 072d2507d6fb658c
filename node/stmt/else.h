#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// The "else statement" branch of an If.
class Else final : public StmtKind<Else> {};

inline NodePtr NewElse(NodePtr Stmt) { return Build<Else>(std::move(Stmt)); }

}  // namespace php::node::stmt
