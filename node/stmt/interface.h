#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// An interface declaration with the interfaces it extends and its members.
class Interface final : public Kind<Interface> {
 public:
  std::string_view PhpDocComment;
  Child InterfaceName;
  NodeList Extends;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("PhpDocComment", &Interface::PhpDocComment),
                      Field("InterfaceName", &Interface::InterfaceName),
                      Field("Extends", &Interface::Extends), Field("Stmts", &Interface::Stmts)};
  }
};

// The doc comment comes last, though it leads the record.
inline NodePtr NewInterface(NodePtr InterfaceName, ListArg Extends, ListArg Stmts,
                            std::string_view PhpDocComment) {
  return Build<Interface, &Interface::InterfaceName, &Interface::Extends, &Interface::Stmts,
               &Interface::PhpDocComment>(std::move(InterfaceName), std::move(Extends),
                                          std::move(Stmts), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
