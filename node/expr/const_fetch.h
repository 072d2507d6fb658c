#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A constant named by itself: "FOO", "\NS\FOO".
class ConstFetch final : public Kind<ConstFetch> {
 public:
  Child Constant;
  static constexpr auto Fields() { return std::tuple{Field("Constant", &ConstFetch::Constant)}; }
};

inline NodePtr NewConstFetch(NodePtr Constant) { return Build<ConstFetch>(std::move(Constant)); }

}  // namespace php::node::expr
