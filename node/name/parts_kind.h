#pragma once
// The shape shared by the name kinds: the words of a name, in source order.
#include "node/kind.h"

namespace php::node::name {

template <class Derived>
class PartsKind : public Kind<Derived> {
 public:
  NodeList Parts;
  static constexpr auto Fields() { return std::tuple{Field("Parts", &PartsKind::Parts)}; }
};

}  // namespace php::node::name
