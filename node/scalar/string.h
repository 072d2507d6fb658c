#pragma once
#include "node/value_kind.h"

namespace php::node::scalar {

// A string without interpolation, quotes included; or a plain heredoc or nowdoc body.
class String final : public ValueKind<String> {};

inline NodePtr NewString(std::string_view Value) { return NewValueNode<String>(std::move(Value)); }

}  // namespace php::node::scalar
