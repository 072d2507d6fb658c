#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// The "default:" clause of a switch with the statements up to the next clause.
class Default final : public StmtsKind<Default> {};

inline NodePtr NewDefault(ListArg Stmts) { return Build<Default>(std::move(Stmts)); }

}  // namespace php::node::stmt
