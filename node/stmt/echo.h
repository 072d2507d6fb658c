#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// An echo statement (also what "<?=" opens) with the echoed expressions.
class Echo final : public Kind<Echo> {
 public:
  NodeList Exprs;
  static constexpr auto Fields() { return std::tuple{Field("Exprs", &Echo::Exprs)}; }
};

inline NodePtr NewEcho(ListArg Exprs) { return Build<Echo>(std::move(Exprs)); }

}  // namespace php::node::stmt
