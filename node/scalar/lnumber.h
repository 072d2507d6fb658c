#pragma once
#include "node/value_kind.h"

namespace php::node::scalar {

// An integer literal (or a decimal offset inside a string), as written.
class Lnumber final : public ValueKind<Lnumber> {};

inline NodePtr NewLnumber(std::string_view Value) { return NewValueNode<Lnumber>(std::move(Value)); }

}  // namespace php::node::scalar
