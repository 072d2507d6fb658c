#pragma once
// The shape shared by the kinds whose one field is their text as written
// (identifiers, name parts, numbers, strings, magic constants).
#include "node/kind.h"

namespace php::node {

template <class Derived>
class ValueKind : public Kind<Derived> {
 public:
  std::string_view Value;
  static constexpr auto Fields() { return std::tuple{Field("Value", &ValueKind::Value)}; }
};

// The constructor of such a kind.
template <class K>
NodePtr NewValueNode(std::string_view value) {
  return Build<K>(std::move(value));
}

}  // namespace php::node
