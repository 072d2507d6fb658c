#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// An array literal in its long form, "array(...)".
class Array final : public ItemsKind<Array> {};

inline NodePtr NewArray(ListArg Items) { return Build<Array>(std::move(Items)); }

}  // namespace php::node::expr
