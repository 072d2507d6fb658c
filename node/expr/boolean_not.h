#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// The logical negation "!expr".
class BooleanNot final : public ExprKind<BooleanNot> {};

inline NodePtr NewBooleanNot(NodePtr Expression) {
  return Build<BooleanNot>(std::move(Expression));
}

}  // namespace php::node::expr
