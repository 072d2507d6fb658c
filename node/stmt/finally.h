#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// The finally block of a try statement.
class Finally final : public StmtsKind<Finally> {};

inline NodePtr NewFinally(ListArg Stmts) { return Build<Finally>(std::move(Stmts)); }

}  // namespace php::node::stmt
