#pragma once
// Shapes shared by expression kinds that hold the same field: one definition
// of the field, one short declaration per kind.
#include "node/expr_kind.h"
#include "node/kind.h"

namespace php::node::expr {

using node::ExprKind;

// The increments and decrements: the variable they change.
template <class Derived>
class VariableKind : public Kind<Derived> {
 public:
  Child Variable;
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
