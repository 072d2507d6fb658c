/*
 * Makes nodes for the empty() construct, which PHP treats as syntax, not a function.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "empty(expr)".
class Empty final : public ExprKind<Empty> {};

inline NodePtr NewEmpty(NodePtr Expression) { return Build<Empty>(std::move(Expression)); }

}  // namespace php::node::expr
