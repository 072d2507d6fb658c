#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A namespace declaration. NamespaceName is absent for an unnamed block;
// Stmts is absent for "namespace Name;", whose statements follow it.
class Namespace final : public Kind<Namespace> {
 public:
  Child NamespaceName;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("NamespaceName", &Namespace::NamespaceName),
                      Field("Stmts", &Namespace::Stmts)};
  }
};

inline NodePtr NewNamespace(NodePtr NamespaceName, ListArg Stmts) {
  return Build<Namespace>(std::move(NamespaceName), std::move(Stmts));
}

}  // namespace php::node::stmt
