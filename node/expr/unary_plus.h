#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// A prefix "+expr".
class UnaryPlus final : public ExprKind<UnaryPlus> {};

inline NodePtr NewUnaryPlus(NodePtr Expression) { return Build<UnaryPlus>(std::move(Expression)); }

}  // namespace php::node::expr
