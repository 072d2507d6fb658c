/*
 * Builds the require node, with ExprKind supplying its single "Expr" field.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "require expr".
class Require final : public ExprKind<Require> {};

inline NodePtr NewRequire(NodePtr Expression) { return Build<Require>(std::move(Expression)); }

}  // namespace php::node::expr
