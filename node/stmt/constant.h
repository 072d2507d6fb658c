#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// One "name = expression" of a const statement, a class constant declaration
// or a declare directive list.
class Constant final : public Kind<Constant> {
 public:
  std::string_view PhpDocComment;
  Child ConstantName;
  Child Expr;
  static constexpr auto Fields() {
    return std::tuple{Field("PhpDocComment", &Constant::PhpDocComment),
                      Field("ConstantName", &Constant::ConstantName),
                      Field("Expr", &Constant::Expr)};
  }
};

// The doc comment comes last, though it leads the record.
inline NodePtr NewConstant(NodePtr ConstantName, NodePtr Expr, std::string_view PhpDocComment) {
  return Build<Constant, &Constant::ConstantName, &Constant::Expr, &Constant::PhpDocComment>(
      std::move(ConstantName), std::move(Expr), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
