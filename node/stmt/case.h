#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// One "case expression:" clause of a switch with the statements up to the
// next clause.
class Case final : public Kind<Case> {
 public:
  Child Cond;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("Cond", &Case::Cond), Field("Stmts", &Case::Stmts)};
  }
};

inline NodePtr NewCase(NodePtr Cond, ListArg Stmts) {
  return Build<Case>(std::move(Cond), std::move(Stmts));
}

}  // namespace php::node::stmt
