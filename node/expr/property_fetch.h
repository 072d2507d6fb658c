/*
 * Represents a property access as an object and a property, walked in that order.
 */
#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A property access "$o->name", "$o->{expr}" or "$o->$p".
class PropertyFetch final : public Kind<PropertyFetch> {
 public:
  Child Variable;
  Child Property;
  // Both fields are Child, so Build cannot detect an order that differs from NewPropertyFetch's.
  static constexpr auto Fields() {
    return std::tuple{Field("Variable", &PropertyFetch::Variable),
                      Field("Property", &PropertyFetch::Property)};
  }
};

inline NodePtr NewPropertyFetch(NodePtr Variable, NodePtr Property) {
  return Build<PropertyFetch>(std::move(Variable), std::move(Property));
}

}  // namespace php::node::expr
