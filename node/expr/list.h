#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// A destructuring target in its long form, "list(...)", also nested.
class List final : public ItemsKind<List> {};

inline NodePtr NewList(ListArg Items) { return Build<List>(std::move(Items)); }

}  // namespace php::node::expr
