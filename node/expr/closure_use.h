#pragma once
#include "node/kind.h"

namespace php::node::expr {

// One variable of a closure's use list, "$v" or "&$v". The kind's name is
// spelled ClusureUse.
class ClusureUse final : public Kind<ClusureUse> {
 public:
  bool ByRef = false;
  Child Variable;
  static constexpr auto Fields() {
    return std::tuple{Field("ByRef", &ClusureUse::ByRef), Field("Variable", &ClusureUse::Variable)};
  }
};

// The flag comes last here, though it leads the record.
inline NodePtr NewClusureUse(NodePtr Variable, bool ByRef) {
  return Build<ClusureUse, &ClusureUse::Variable, &ClusureUse::ByRef>(std::move(Variable), ByRef);
}

}  // namespace php::node::expr
