#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// The "else:" branch of an AltIf; its body is a StmtList.
class AltElse final : public StmtKind<AltElse> {};

inline NodePtr NewAltElse(NodePtr Stmt) { return Build<AltElse>(std::move(Stmt)); }

}  // namespace php::node::stmt
