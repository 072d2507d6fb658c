#pragma once
#include "node/value_kind.h"

namespace php::node::name {

// One word of a name, as written.
class NamePart final : public ValueKind<NamePart> {};

inline NodePtr NewNamePart(std::string_view Value) { return NewValueNode<NamePart>(std::move(Value)); }

}  // namespace php::node::name
