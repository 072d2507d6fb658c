#pragma once
#include "node/name/parts_kind.h"

namespace php::node::name {

// A name that starts with "namespace\" (namespace\Foo). Keeps its kind
// through SetPosition and SetComments, so it stays distinct from a plain Name.
class Relative final : public PartsKind<Relative> {};

inline NodePtr NewRelative(ListArg Parts) { return Build<Relative>(std::move(Parts)); }

}  // namespace php::node::name
