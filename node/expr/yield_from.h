#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "yield from expr".
class YieldFrom final : public ExprKind<YieldFrom> {};

inline NodePtr NewYieldFrom(NodePtr Expression) { return Build<YieldFrom>(std::move(Expression)); }

}  // namespace php::node::expr
