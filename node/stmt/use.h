#pragma once
#include "node/stmt/use_type_kind.h"

namespace php::node::stmt {

// One clause of a use declaration: the imported name (field "Use", member
// UseName) and its optional alias; inside a group, optionally its own type.
class Use final : public UseTypeKind<Use> {
 public:
  Child UseName;
  Child Alias;
  static constexpr auto Fields() {
    return std::tuple{Field("UseType", &Use::UseType), Field("Use", &Use::UseName),
                      Field("Alias", &Use::Alias)};
  }
};

inline NodePtr NewUse(NodePtr UseType, NodePtr use, NodePtr Alias) {
  return Build<Use>(std::move(UseType), std::move(use), std::move(Alias));
}

}  // namespace php::node::stmt
