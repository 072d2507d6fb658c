#pragma once
#include "node/kind.h"

namespace php::node {

// A type written with a leading "?"; Expr is the type that follows.
class Nullable final : public Kind<Nullable> {
 public:
  NodePtr Expr;
  static constexpr auto Fields() { return std::tuple{Field("Expr", &Nullable::Expr)}; }
};

inline NodePtr NewNullable(NodePtr Expression) {
  return Build<Nullable, &Nullable::Expr>(std::move(Expression));
}

}  // namespace php::node
