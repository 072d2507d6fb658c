/*
 * Makes nodes for the "@" prefix, wrapping the expression whose errors PHP is told to silence.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// Error suppression "@expr".
class ErrorSuppress final : public ExprKind<ErrorSuppress> {};

inline NodePtr NewErrorSuppress(NodePtr Expression) {
  return Build<ErrorSuppress>(std::move(Expression));
}

}  // namespace php::node::expr
