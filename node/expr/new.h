#pragma once
#include "node/kind.h"

namespace php::node::expr {

// "new Foo(args)", "new Foo" (Arguments absent) or "new class (args) {...}"
// (Class the anonymous class declaration, which holds the arguments itself).
class New final : public Kind<New> {
 public:
  Child Class;
  NodeList Arguments;
  static constexpr auto Fields() {
    return std::tuple{Field("Class", &New::Class), Field("Arguments", &New::Arguments)};
  }
};

inline NodePtr NewNew(NodePtr Class, ListArg Arguments) {
  return Build<New>(std::move(Class), std::move(Arguments));
}

}  // namespace php::node::expr
