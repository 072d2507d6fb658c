#pragma once
// The record every cast kind shares: the operand of the cast. A cast kind
// adds nothing to it and differs from the others only in its type.
#include "node/expr/shapes.h"

namespace php::node::expr::cast {

template <class Derived>
class Cast : public ExprKind<Derived> {};

// The constructor of every cast kind.
template <class K>
NodePtr NewCastNode(NodePtr Expr) {
  return Build<K>(std::move(Expr));
}

}  // namespace php::node::expr::cast
