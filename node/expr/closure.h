#pragma once
#include "node/kind.h"

namespace php::node::expr {

// An anonymous function "static function &(params) use (vars): type {...}".
// Params is absent without parameters; Uses and Stmts are present, possibly
// empty; PhpDocComment is empty when no doc comment preceded it.
class Closure final : public Kind<Closure> {
 public:
  bool ReturnsRef = false;
  bool Static = false;
  std::string_view PhpDocComment;
  NodeList Params;
  NodeList Uses;
  Child ReturnType;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("ReturnsRef", &Closure::ReturnsRef),
                      Field("Static", &Closure::Static),
                      Field("PhpDocComment", &Closure::PhpDocComment),
                      Field("Params", &Closure::Params),
                      Field("Uses", &Closure::Uses),
                      Field("ReturnType", &Closure::ReturnType),
                      Field("Stmts", &Closure::Stmts)};
  }
};

// The flags and the doc comment come last, Static before ReturnsRef, though
// the record leads with them in the other order.
inline NodePtr NewClosure(ListArg Params, ListArg Uses, NodePtr ReturnType, ListArg Stmts,
                          bool Static, bool ReturnsRef, std::string_view PhpDocComment) {
  return Build<Closure, &Closure::Params, &Closure::Uses, &Closure::ReturnType, &Closure::Stmts,
               &Closure::Static, &Closure::ReturnsRef, &Closure::PhpDocComment>(
      std::move(Params), std::move(Uses), std::move(ReturnType), std::move(Stmts), Static,
      ReturnsRef, std::move(PhpDocComment));
}

}  // namespace php::node::expr
