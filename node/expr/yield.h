#pragma once
#include "node/kind.h"

namespace php::node::expr {

// "yield", "yield value" or "yield key => value"; an unwritten key or value
// is absent.
class Yield final : public Kind<Yield> {
 public:
  Child Key;
  Child Value;
  static constexpr auto Fields() {
    return std::tuple{Field("Key", &Yield::Key), Field("Value", &Yield::Value)};
  }
};

inline NodePtr NewYield(NodePtr Key, NodePtr Value) {
  return Build<Yield>(std::move(Key), std::move(Value));
}

}  // namespace php::node::expr
