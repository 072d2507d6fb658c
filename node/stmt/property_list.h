#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A property declaration in a class body: its modifiers (or "var") and the
// Property nodes.
class PropertyList final : public Kind<PropertyList> {
 public:
  NodeList Modifiers;
  NodeList Properties;
  static constexpr auto Fields() {
    return std::tuple{Field("Modifiers", &PropertyList::Modifiers),
                      Field("Properties", &PropertyList::Properties)};
  }
};

inline NodePtr NewPropertyList(ListArg Modifiers, ListArg Properties) {
  return Build<PropertyList>(std::move(Modifiers), std::move(Properties));
}

}  // namespace php::node::stmt
