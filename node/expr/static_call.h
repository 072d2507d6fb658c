/*
 * Represents a static call as class, called member and arguments, stored and walked in that order.
 */
#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A static method call "Foo::m(args)".
class StaticCall final : public Kind<StaticCall> {
 public:
  Child Class;
  Child Call;
  NodeList Arguments;
  static constexpr auto Fields() {
    return std::tuple{Field("Class", &StaticCall::Class), Field("Call", &StaticCall::Call),
                      Field("Arguments", &StaticCall::Arguments)};
  }
};

// Class and Call have the same type, so only their position decides which field each fills.
inline NodePtr NewStaticCall(NodePtr Class, NodePtr Call, ListArg Arguments) {
  return Build<StaticCall>(std::move(Class), std::move(Call), std::move(Arguments));
}

}  // namespace php::node::expr
