#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// "goto" with the target label's name (an Identifier).
class Goto final : public Kind<Goto> {
 public:
  Child Label;
  static constexpr auto Fields() { return std::tuple{Field("Label", &Goto::Label)}; }
};

inline NodePtr NewGoto(NodePtr Label) { return Build<Goto>(std::move(Label)); }

}  // namespace php::node::stmt
