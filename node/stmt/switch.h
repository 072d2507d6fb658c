#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A switch statement, braced or closed by endswitch. The "switch" keyword's
// token is kept by value, compared with the node and never walked; the
// clauses (Case and Default nodes) are walked under "cases".
class Switch final : public Kind<Switch> {
 public:
  Child Cond;

  const token::Token& SwitchToken() const { return token_; }
  const NodeList& Cases() const { return cases_; }

  static constexpr auto Fields() {
    return std::tuple{Field("token", &Switch::token_), Field("Cond", &Switch::Cond),
                      Field("cases", &Switch::cases_)};
  }

 private:
  friend NodePtr NewSwitch(token::Token, NodePtr, ListArg);
  token::Token token_;
  NodeList cases_;
};

inline NodePtr NewSwitch(token::Token token, NodePtr Cond, ListArg cases) {
  return Build<Switch>(std::move(token), std::move(Cond), std::move(cases));
}

}  // namespace php::node::stmt
