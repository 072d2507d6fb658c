#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// "method as [modifier] [name];": a method given a new name, a modifier or both.
class TraitUseAlias final : public Kind<TraitUseAlias> {
 public:
  Child Ref;
  Child Modifier;
  Child Alias;
  static constexpr auto Fields() {
    return std::tuple{Field("Ref", &TraitUseAlias::Ref),
                      Field("Modifier", &TraitUseAlias::Modifier),
                      Field("Alias", &TraitUseAlias::Alias)};
  }
};

inline NodePtr NewTraitUseAlias(NodePtr Ref, NodePtr Modifier, NodePtr Alias) {
  return Build<TraitUseAlias>(std::move(Ref), std::move(Modifier), std::move(Alias));
}

}  // namespace php::node::stmt
