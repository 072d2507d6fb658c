#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// The bitwise complement "~expr".
class BitwiseNot final : public ExprKind<BitwiseNot> {};

inline NodePtr NewBitwiseNot(NodePtr Expression) {
  return Build<BitwiseNot>(std::move(Expression));
}

}  // namespace php::node::expr
