#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// A global statement with the variables it names.
class Global final : public VarsKind<Global> {};

inline NodePtr NewGlobal(ListArg Vars) { return Build<Global>(std::move(Vars)); }

}  // namespace php::node::stmt
