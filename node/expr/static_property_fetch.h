#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A static property access "Foo::$name"; Property is a Variable.
class StaticPropertyFetch final : public Kind<StaticPropertyFetch> {
 public:
  Child Class;
  Child Property;
  static constexpr auto Fields() {
    return std::tuple{Field("Class", &StaticPropertyFetch::Class),
                      Field("Property", &StaticPropertyFetch::Property)};
  }
};

inline NodePtr NewStaticPropertyFetch(NodePtr Class, NodePtr Property) {
  return Build<StaticPropertyFetch>(std::move(Class), std::move(Property));
}

}  // namespace php::node::expr
