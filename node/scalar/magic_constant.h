#pragma once
#include "node/value_kind.h"

namespace php::node::scalar {

// A magic constant (__LINE__, __CLASS__ ...), in the letter case of the source.
class MagicConstant final : public ValueKind<MagicConstant> {};

inline NodePtr NewMagicConstant(std::string_view Value) { return NewValueNode<MagicConstant>(std::move(Value)); }

}  // namespace php::node::scalar
