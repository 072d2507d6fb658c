#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// One variable of a static statement with its optional initial value.
class StaticVar final : public Kind<StaticVar> {
 public:
  Child Variable;
  Child Expr;
  static constexpr auto Fields() {
    return std::tuple{Field("Variable", &StaticVar::Variable), Field("Expr", &StaticVar::Expr)};
  }
};

inline NodePtr NewStaticVar(NodePtr Variable, NodePtr Expr) {
  return Build<StaticVar>(std::move(Variable), std::move(Expr));
}

}  // namespace php::node::stmt
