#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A method named alone (Trait absent) or as "Trait::method".
class TraitMethodRef final : public Kind<TraitMethodRef> {
 public:
  Child Trait;
  Child Method;
  static constexpr auto Fields() {
    return std::tuple{Field("Trait", &TraitMethodRef::Trait),
                      Field("Method", &TraitMethodRef::Method)};
  }
};

inline NodePtr NewTraitMethodRef(NodePtr Trait, NodePtr Method) {
  return Build<TraitMethodRef>(std::move(Trait), std::move(Method));
}

}  // namespace php::node::stmt
