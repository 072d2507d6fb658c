/*
 * Builds the include_once node, a kind distinct from Include with the same "Expr" field.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "include_once expr".
class IncludeOnce final : public ExprKind<IncludeOnce> {};

inline NodePtr NewIncludeOnce(NodePtr Expression) {
  return Build<IncludeOnce>(std::move(Expression));
}

}  // namespace php::node::expr
