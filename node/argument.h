#pragma once
#include "node/kind.h"

namespace php::node {

// One argument of a call or of new; Variadic marks a leading "...".
class Argument final : public Kind<Argument> {
 public:
  bool Variadic = false;
  Child Expr;
  static constexpr auto Fields() {
    return std::tuple{Field("Variadic", &Argument::Variadic), Field("Expr", &Argument::Expr)};
  }
};

inline NodePtr NewArgument(NodePtr Expression, bool Variadic) {
  return Build<Argument, &Argument::Expr, &Argument::Variadic>(std::move(Expression), Variadic);
}

}  // namespace php::node
