#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A method declaration in a class, interface or trait body. Stmts is absent
// when the body is a lone ";".
class ClassMethod final : public Kind<ClassMethod> {
 public:
  bool ReturnsRef = false;
  std::string_view PhpDocComment;
  Child MethodName;
  NodeList Modifiers;
  NodeList Params;
  Child ReturnType;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("ReturnsRef", &ClassMethod::ReturnsRef),
                      Field("PhpDocComment", &ClassMethod::PhpDocComment),
                      Field("MethodName", &ClassMethod::MethodName),
                      Field("Modifiers", &ClassMethod::Modifiers),
                      Field("Params", &ClassMethod::Params),
                      Field("ReturnType", &ClassMethod::ReturnType),
                      Field("Stmts", &ClassMethod::Stmts)};
  }
};

// The flag comes third (after the modifiers) and the doc comment last.
inline NodePtr NewClassMethod(NodePtr MethodName, ListArg Modifiers, bool ReturnsRef,
                              ListArg Params, NodePtr ReturnType, ListArg Stmts,
                              std::string_view PhpDocComment) {
  return Build<ClassMethod, &ClassMethod::MethodName, &ClassMethod::Modifiers,
               &ClassMethod::ReturnsRef, &ClassMethod::Params, &ClassMethod::ReturnType,
               &ClassMethod::Stmts, &ClassMethod::PhpDocComment>(
      std::move(MethodName), std::move(Modifiers), ReturnsRef, std::move(Params),
      std::move(ReturnType), std::move(Stmts), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
