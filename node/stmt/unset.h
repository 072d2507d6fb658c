#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// An unset statement with the variable expressions it unsets.
class Unset final : public VarsKind<Unset> {};

inline NodePtr NewUnset(ListArg Vars) { return Build<Unset>(std::move(Vars)); }

}  // namespace php::node::stmt
