#pragma once
#include "node/kind.h"

namespace php::node::expr {

// "isset(a, b, ...)": the operands in source order.
class Isset final : public Kind<Isset> {
 public:
  NodeList Variables;
  static constexpr auto Fields() { return std::tuple{Field("Variables", &Isset::Variables)}; }
};

inline NodePtr NewIsset(ListArg Variables) { return Build<Isset>(std::move(Variables)); }

}  // namespace php::node::expr
