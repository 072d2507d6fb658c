#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A top-level const statement with its Constant nodes.
class ConstList final : public Kind<ConstList> {
 public:
  NodeList Consts;
  static constexpr auto Fields() { return std::tuple{Field("Consts", &ConstList::Consts)}; }
};

inline NodePtr NewConstList(ListArg Consts) { return Build<ConstList>(std::move(Consts)); }

}  // namespace php::node::stmt
