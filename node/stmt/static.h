#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// A static variable statement: one StaticVar per declared variable.
class Static final : public VarsKind<Static> {};

inline NodePtr NewStatic(ListArg Vars) { return Build<Static>(std::move(Vars)); }

}  // namespace php::node::stmt
