#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A foreach loop, plain or closed by endforeach. Key is absent when the loop
// names only a value; ByRef marks a value target written with "&".
class Foreach final : public Kind<Foreach> {
 public:
  bool ByRef = false;
  Child Expr;
  Child Key;
  Child Variable;
  Child Stmt;
  static constexpr auto Fields() {
    return std::tuple{Field("ByRef", &Foreach::ByRef), Field("Expr", &Foreach::Expr),
                      Field("Key", &Foreach::Key), Field("Variable", &Foreach::Variable),
                      Field("Stmt", &Foreach::Stmt)};
  }
};

// The flag comes last here, though it leads the record.
inline NodePtr NewForeach(NodePtr Expr, NodePtr Key, NodePtr Variable, NodePtr Stmt, bool ByRef) {
  return Build<Foreach, &Foreach::Expr, &Foreach::Key, &Foreach::Variable, &Foreach::Stmt,
               &Foreach::ByRef>(std::move(Expr), std::move(Key), std::move(Variable),
                                std::move(Stmt), ByRef);
}

}  // namespace php::node::stmt
