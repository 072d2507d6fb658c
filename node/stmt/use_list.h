#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A use declaration listing its Use clauses, with the type written after
// "use" (absent when none).
class UseList final : public Kind<UseList> {
 public:
  Child UseType;
  NodeList Uses;
  static constexpr auto Fields() {
    return std::tuple{Field("UseType", &UseList::UseType), Field("Uses", &UseList::Uses)};
  }
};

inline NodePtr NewUseList(NodePtr UseType, ListArg Uses) {
  return Build<UseList>(std::move(UseType), std::move(Uses));
}

}  // namespace php::node::stmt
