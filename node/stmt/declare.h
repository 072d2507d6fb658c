#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A declare statement: its directives (Constant nodes) and what follows them
// (a statement, a StmtList before enddeclare, or a Nop after ";").
class Declare final : public Kind<Declare> {
 public:
  NodeList Consts;
  Child Stmt;
  static constexpr auto Fields() {
    return std::tuple{Field("Consts", &Declare::Consts), Field("Stmt", &Declare::Stmt)};
  }
};

inline NodePtr NewDeclare(ListArg Consts, NodePtr Stmt) {
  return Build<Declare>(std::move(Consts), std::move(Stmt));
}

}  // namespace php::node::stmt
