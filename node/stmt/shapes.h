#pragma once
// Shapes shared by statement kinds that hold the same fields: one definition
// of the fields, one short declaration per kind.
#include "node/kind.h"

namespace php::node::stmt {

// Kinds whose one field is an optional expression (return, throw, break ...).
template <class Derived>
class ExprKind : public Kind<Derived> {
 public:
  NodePtr Expr;
  static constexpr auto Fields() { return std::tuple{Field("Expr", &ExprKind::Expr)}; }
};

// Kinds whose one field is a list of statements (blocks, finally, default).
template <class Derived>
class StmtsKind : public Kind<Derived> {
 public:
  NodeList Stmts;
  static constexpr auto Fields() { return std::tuple{Field("Stmts", &StmtsKind::Stmts)}; }
};

}  // namespace php::node::stmt
