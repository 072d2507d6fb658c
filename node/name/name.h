#pragma once
#include "node/name/parts_kind.h"

namespace php::node::name {

// A name written as words joined by backslashes (Foo\Bar).
class Name final : public PartsKind<Name> {};

inline NodePtr NewName(ListArg Parts) { return Build<Name>(std::move(Parts)); }

}  // namespace php::node::name
