/*
 * Builds the include node, whose operand ExprKind stores and walks as "Expr".
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "include expr".
class Include final : public ExprKind<Include> {};

inline NodePtr NewInclude(NodePtr Expression) { return Build<Include>(std::move(Expression)); }

}  // namespace php::node::expr
