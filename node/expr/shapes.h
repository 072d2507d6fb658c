#pragma once
// Shapes shared by expression kinds that hold the same field: one definition
// of the field, one short declaration per kind.
#include "node/kind.h"

namespace php::node::expr {

// Kinds whose one child is an expression: the prefix operators, clone,
// print, empty, eval, the inclusions, yield from (whose constructors take the
// operand as "Expression"), and the casts.
template <class Derived>
class ExprKind : public Kind<Derived> {
 public:
  NodePtr Expr;
  static constexpr auto Fields() { return std::tuple{Field("Expr", &ExprKind::Expr)}; }
};

// The increments and decrements: the variable they change.
template <class Derived>
class VariableKind : public Kind<Derived> {
 public:
  NodePtr Variable;
  static constexpr auto Fields() { return std::tuple{Field("Variable", &VariableKind::Variable)}; }
};

// Array literals and destructuring targets: one entry per comma-separated
// slot, an absent entry for a slot left empty.
template <class Derived>
class ItemsKind : public Kind<Derived> {
 public:
  NodeList Items;
  static constexpr auto Fields() { return std::tuple{Field("Items", &ItemsKind::Items)}; }
};

}  // namespace php::node::expr
