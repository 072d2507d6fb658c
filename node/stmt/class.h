#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A class declaration, named or anonymous ("new class"). ClassName is absent
// for an anonymous class; args holds its constructor arguments.
class Class final : public Kind<Class> {
 public:
  std::string_view PhpDocComment;
  Child ClassName;
  NodeList Modifiers;
  NodeList args;
  Child Extends;
  NodeList Implements;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("PhpDocComment", &Class::PhpDocComment),
                      Field("ClassName", &Class::ClassName),
                      Field("Modifiers", &Class::Modifiers),
                      Field("args", &Class::args),
                      Field("Extends", &Class::Extends),
                      Field("Implements", &Class::Implements),
                      Field("Stmts", &Class::Stmts)};
  }
};

// The doc comment comes last, though it leads the record.
inline NodePtr NewClass(NodePtr ClassName, ListArg Modifiers, ListArg args, NodePtr Extends,
                        ListArg Implements, ListArg Stmts, std::string_view PhpDocComment) {
  return Build<Class, &Class::ClassName, &Class::Modifiers, &Class::args, &Class::Extends,
               &Class::Implements, &Class::Stmts, &Class::PhpDocComment>(
      std::move(ClassName), std::move(Modifiers), std::move(args), std::move(Extends),
      std::move(Implements), std::move(Stmts), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
