#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// One catch clause: the caught class names, the variable and the block. The
// walk never visits the variable.
class Catch final : public Kind<Catch> {
 public:
  NodeList Types;
  Child Variable;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("Types", &Catch::Types), NotWalked("Variable", &Catch::Variable),
                      Field("Stmts", &Catch::Stmts)};
  }
};

inline NodePtr NewCatch(ListArg Types, NodePtr Variable, ListArg Stmts) {
  return Build<Catch>(std::move(Types), std::move(Variable), std::move(Stmts));
}

}  // namespace php::node::stmt
