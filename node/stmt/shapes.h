#pragma once
// Shapes shared by statement kinds that hold the same fields: one definition
// of the fields, one short declaration per kind. (The kinds whose one field
// is an expression use ExprKind of node/expr_kind.h.)
#include "node/kind.h"

namespace php::node::stmt {

// Kinds whose one field is a list of statements (blocks, finally, default).
template <class Derived>
class StmtsKind : public Kind<Derived> {
 public:
  NodeList Stmts;
  static constexpr auto Fields() { return std::tuple{Field("Stmts", &StmtsKind::Stmts)}; }
};

// Kinds whose one field is the list of variables they name (global, static, unset).
template <class Derived>
class VarsKind : public Kind<Derived> {
 public:
  NodeList Vars;
  static constexpr auto Fields() { return std::tuple{Field("Vars", &VarsKind::Vars)}; }
};

// The else branches: their body alone.
template <class Derived>
class StmtKind : public Kind<Derived> {
 public:
  Child Stmt;
  static constexpr auto Fields() { return std::tuple{Field("Stmt", &StmtKind::Stmt)}; }
};

// The else-if branches: a condition and a body.
template <class Derived>
class CondStmtKind : public Kind<Derived> {
 public:
  Child Cond;
  Child Stmt;
  static constexpr auto Fields() {
    return std::tuple{Field("Cond", &CondStmtKind::Cond), Field("Stmt", &CondStmtKind::Stmt)};
  }
};

// Kinds with no fields of their own (";" and __halt_compiler).
template <class Derived>
class NoFieldsKind : public Kind<Derived> {
 public:
  static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace php::node::stmt
