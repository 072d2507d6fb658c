#pragma once
#include "node/kind.h"

namespace php::node::expr {

// "c ? a : b", and "c ?: b" with IfTrue absent.
class Ternary final : public Kind<Ternary> {
 public:
  Child Condition;
  Child IfTrue;
  Child IfFalse;
  static constexpr auto Fields() {
    return std::tuple{Field("Condition", &Ternary::Condition), Field("IfTrue", &Ternary::IfTrue),
                      Field("IfFalse", &Ternary::IfFalse)};
  }
};

inline NodePtr NewTernary(NodePtr Condition, NodePtr IfTrue, NodePtr IfFalse) {
  return Build<Ternary>(std::move(Condition), std::move(IfTrue), std::move(IfFalse));
}

}  // namespace php::node::expr
