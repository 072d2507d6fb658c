#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A function declaration. ReturnsRef marks "&" before the name;
// PhpDocComment is the doc comment handed to it (empty when none).
class Function final : public Kind<Function> {
 public:
  bool ReturnsRef = false;
  std::string_view PhpDocComment;
  Child FunctionName;
  NodeList Params;
  Child ReturnType;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("ReturnsRef", &Function::ReturnsRef),
                      Field("PhpDocComment", &Function::PhpDocComment),
                      Field("FunctionName", &Function::FunctionName),
                      Field("Params", &Function::Params),
                      Field("ReturnType", &Function::ReturnType),
                      Field("Stmts", &Function::Stmts)};
  }
};

// The flag comes second and the doc comment last, though both lead the record.
inline NodePtr NewFunction(NodePtr FunctionName, bool ReturnsRef, ListArg Params,
                           NodePtr ReturnType, ListArg Stmts, std::string_view PhpDocComment) {
  return Build<Function, &Function::FunctionName, &Function::ReturnsRef, &Function::Params,
               &Function::ReturnType, &Function::Stmts, &Function::PhpDocComment>(
      std::move(FunctionName), ReturnsRef, std::move(Params), std::move(ReturnType),
      std::move(Stmts), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
