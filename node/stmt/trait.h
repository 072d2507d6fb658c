#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A trait declaration with its members.
class Trait final : public Kind<Trait> {
 public:
  std::string_view PhpDocComment;
  Child TraitName;
  NodeList Stmts;
  static constexpr auto Fields() {
    return std::tuple{Field("PhpDocComment", &Trait::PhpDocComment),
                      Field("TraitName", &Trait::TraitName), Field("Stmts", &Trait::Stmts)};
  }
};

// The doc comment comes last, though it leads the record.
inline NodePtr NewTrait(NodePtr TraitName, ListArg Stmts, std::string_view PhpDocComment) {
  return Build<Trait, &Trait::TraitName, &Trait::Stmts, &Trait::PhpDocComment>(
      std::move(TraitName), std::move(Stmts), std::move(PhpDocComment));
}

}  // namespace php::node::stmt
