#pragma once
#include "node/kind.h"

namespace php::node::expr {

// "expr instanceof Class": the tested expression and the class reference.
class InstanceOf final : public Kind<InstanceOf> {
 public:
  Child Expr;
  Child Class;
  static constexpr auto Fields() {
    return std::tuple{Field("Expr", &InstanceOf::Expr), Field("Class", &InstanceOf::Class)};
  }
};

inline NodePtr NewInstanceOf(NodePtr Expr, NodePtr Class) {
  return Build<InstanceOf>(std::move(Expr), std::move(Class));
}

}  // namespace php::node::expr
