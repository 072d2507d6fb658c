#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// An array literal in its short form, "[...]"; also a nested "[...]" inside a
// destructuring target.
class ShortArray final : public ItemsKind<ShortArray> {};

inline NodePtr NewShortArray(ListArg Items) { return Build<ShortArray>(std::move(Items)); }

}  // namespace php::node::expr
