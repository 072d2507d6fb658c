#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// One property of a property declaration, with its optional default value.
class Property final : public Kind<Property> {
 public:
  std::string_view PhpDocComment;
  Child Variable;
  Child Expr;
  static constexpr auto Fields() {
    return std::tuple{Field("PhpDocComment", &Property::PhpDocComment),
                      Field("Variable", &Property::Variable), Field("Expr", &Property::Expr)};
  }
};

// The doc comment comes last, though it leads the record.
inline NodePtr NewProperty(NodePtr Variable, NodePtr Expr, std::string_view PhpDocComment) {
  return Build<Property, &Property::Variable, &Property::Expr, &Property::PhpDocComment>(
      std::move(Variable), std::move(Expr), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
