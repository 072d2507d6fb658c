#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A constant declaration in a class body: optional modifiers and the Constant nodes.
class ClassConstList final : public Kind<ClassConstList> {
 public:
  NodeList Modifiers;
  NodeList Consts;
  static constexpr auto Fields() {
    return std::tuple{Field("Modifiers", &ClassConstList::Modifiers),
                      Field("Consts", &ClassConstList::Consts)};
  }
};

inline NodePtr NewClassConstList(ListArg Modifiers, ListArg Consts) {
  return Build<ClassConstList>(std::move(Modifiers), std::move(Consts));
}

}  // namespace php::node::stmt
