#pragma once
#include "node/value_kind.h"

namespace php::node {

// A one-word name, its text as written.
class Identifier final : public ValueKind<Identifier> {};

inline NodePtr NewIdentifier(std::string_view Value) { return NewValueNode<Identifier>(std::move(Value)); }

}  // namespace php::node
