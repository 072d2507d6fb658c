/*
 * Builds the require_once node, a kind distinct from Require with the same "Expr" field.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "require_once expr".
class RequireOnce final : public ExprKind<RequireOnce> {};

inline NodePtr NewRequireOnce(NodePtr Expression) {
  return Build<RequireOnce>(std::move(Expression));
}

}  // namespace php::node::expr
