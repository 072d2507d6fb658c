#pragma once
#include "node/stmt/use_type_kind.h"

namespace php::node::stmt {

// A group use declaration: the common prefix and the Use clauses in braces.
class GroupUse final : public UseTypeKind<GroupUse> {
 public:
  Child pRefix;
  NodeList UseList;
  static constexpr auto Fields() {
    return std::tuple{Field("UseType", &GroupUse::UseType), Field("pRefix", &GroupUse::pRefix),
                      Field("UseList", &GroupUse::UseList)};
  }
};

inline NodePtr NewGroupUse(NodePtr UseType, NodePtr pRefix, ListArg UseList) {
  return Build<GroupUse>(std::move(UseType), std::move(pRefix), std::move(UseList));
}

}  // namespace php::node::stmt
