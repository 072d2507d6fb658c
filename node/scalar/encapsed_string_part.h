#pragma once
#include "node/value_kind.h"

namespace php::node::scalar {

// A literal piece of text between the interpolations of a string.
class EncapsedStringPart final : public ValueKind<EncapsedStringPart> {};

inline NodePtr NewEncapsedStringPart(std::string_view Value) { return NewValueNode<EncapsedStringPart>(std::move(Value)); }

}  // namespace php::node::scalar
