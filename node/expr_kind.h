#pragma once
// The shape of the kinds whose one child is an expression, "Expr": statements
// such as return, throw, break and the expression statement, the type of a
// nullable declaration, and the prefix operators, clone, print, empty, eval,
// the inclusions, yield from and the casts (whose constructors take the
// operand as "Expression").
#include "node/kind.h"

namespace php::node {

template <class Derived>
class ExprKind : public Kind<Derived> {
 public:
  Child Expr;
  static constexpr auto Fields() { return std::tuple{Field("Expr", &ExprKind::Expr)}; }
};

}  // namespace php::node
