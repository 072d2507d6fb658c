#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// A prefix "-expr"; also the negative integer index of an element access
// written inside a double-quoted string ("$a[-1]").
class UnaryMinus final : public ExprKind<UnaryMinus> {};

inline NodePtr NewUnaryMinus(NodePtr Expression) {
  return Build<UnaryMinus>(std::move(Expression));
}

}  // namespace php::node::expr
