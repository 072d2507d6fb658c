#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A "do statement while (condition);" loop. Its walk visits the condition
// before the body.
class Do final : public Kind<Do> {
 public:
  Child Stmt;
  Child Cond;
  static constexpr auto Fields() {
    return std::tuple{Field("Stmt", &Do::Stmt), Field("Cond", &Do::Cond)};
  }
  static constexpr auto WalkOrder() {
    return std::tuple{Field("Cond", &Do::Cond), Field("Stmt", &Do::Stmt)};
  }
};

inline NodePtr NewDo(NodePtr Stmt, NodePtr Cond) {
  return Build<Do>(std::move(Stmt), std::move(Cond));
}

}  // namespace php::node::stmt
