/*
 * Builds the print node, whose operand is stored and walked as "Expr".
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "print expr".
class Print final : public ExprKind<Print> {};

inline NodePtr NewPrint(NodePtr Expression) { return Build<Print>(std::move(Expression)); }

}  // namespace php::node::expr
