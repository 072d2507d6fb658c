#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A for loop, plain or closed by endfor. Each of the three expression lists
// is absent when its part between the semicolons is empty.
class For final : public Kind<For> {
 public:
  NodeList Init;
  NodeList Cond;
  NodeList Loop;
  Child Stmt;
  static constexpr auto Fields() {
    return std::tuple{Field("Init", &For::Init), Field("Cond", &For::Cond),
                      Field("Loop", &For::Loop), Field("Stmt", &For::Stmt)};
  }
};

inline NodePtr NewFor(ListArg Init, ListArg Cond, ListArg Loop, NodePtr Stmt) {
  return Build<For>(std::move(Init), std::move(Cond), std::move(Loop), std::move(Stmt));
}

}  // namespace php::node::stmt
