#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// "Trait::method insteadof A, B;": Insteadof is one Name whose parts are the
// listed trait names.
class TraitUsePrecedence final : public Kind<TraitUsePrecedence> {
 public:
  Child Ref;
  Child Insteadof;
  static constexpr auto Fields() {
    return std::tuple{Field("Ref", &TraitUsePrecedence::Ref),
                      Field("Insteadof", &TraitUsePrecedence::Insteadof)};
  }
};

inline NodePtr NewTraitUsePrecedence(NodePtr Ref, NodePtr Insteadof) {
  return Build<TraitUsePrecedence>(std::move(Ref), std::move(Insteadof));
}

}  // namespace php::node::stmt
