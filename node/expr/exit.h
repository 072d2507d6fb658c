#pragma once
#include "node/kind.h"

namespace php::node::expr {

// "exit" or "die", with an optional parenthesised argument (Expr absent
// without one). IsDie is set when the keyword was "die" in any letter case.
class Exit final : public Kind<Exit> {
 public:
  Child Expr;
  bool IsDie = false;
  static constexpr auto Fields() {
    return std::tuple{Field("Expr", &Exit::Expr), Field("IsDie", &Exit::IsDie)};
  }
};

inline NodePtr NewExit(NodePtr Expr, bool IsDie) { return Build<Exit>(std::move(Expr), IsDie); }

}  // namespace php::node::expr
