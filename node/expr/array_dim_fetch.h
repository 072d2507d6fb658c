#pragma once
#include "node/kind.h"

namespace php::node::expr {

// An element access "$a[i]" or "$a{i}"; Dim is absent for "$a[]".
class ArrayDimFetch final : public Kind<ArrayDimFetch> {
 public:
  Child Variable;
  Child Dim;
  static constexpr auto Fields() {
    return std::tuple{Field("Variable", &ArrayDimFetch::Variable),
                      Field("Dim", &ArrayDimFetch::Dim)};
  }
};

inline NodePtr NewArrayDimFetch(NodePtr Variable, NodePtr Dim) {
  return Build<ArrayDimFetch>(std::move(Variable), std::move(Dim));
}

}  // namespace php::node::expr
