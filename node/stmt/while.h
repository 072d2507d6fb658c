#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A while loop, plain or closed by endwhile. Token is the "while" keyword as
// the lexer gave it, kept by value; it is compared with the node but never
// walked.
class While final : public Kind<While> {
 public:
  token::Token Token;
  Child Cond;
  Child Stmt;
  static constexpr auto Fields() {
    return std::tuple{Field("Token", &While::Token), Field("Cond", &While::Cond),
                      Field("Stmt", &While::Stmt)};
  }
};

inline NodePtr NewWhile(token::Token Token, NodePtr Cond, NodePtr Stmt) {
  return Build<While>(std::move(Token), std::move(Cond), std::move(Stmt));
}

}  // namespace php::node::stmt
