#pragma once
#include "node/value_kind.h"

namespace php::node::scalar {

// A floating-point literal, as written.
class Dnumber final : public ValueKind<Dnumber> {};

inline NodePtr NewDnumber(std::string_view Value) { return NewValueNode<Dnumber>(std::move(Value)); }

}  // namespace php::node::scalar
