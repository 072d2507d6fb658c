#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A "use" of traits inside a class body with its adaptation rules, absent
// when the use ends with ";" or its block is empty.
class TraitUse final : public Kind<TraitUse> {
 public:
  NodeList Traits;
  NodeList Adaptations;
  static constexpr auto Fields() {
    return std::tuple{Field("Traits", &TraitUse::Traits),
                      Field("Adaptations", &TraitUse::Adaptations)};
  }
};

inline NodePtr NewTraitUse(ListArg Traits, ListArg Adaptations) {
  return Build<TraitUse>(std::move(Traits), std::move(Adaptations));
}

}  // namespace php::node::stmt
