#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// The outermost destructuring target in its short form, "[...] = ...".
class ShortList final : public ItemsKind<ShortList> {};

inline NodePtr NewShortList(ListArg Items) { return Build<ShortList>(std::move(Items)); }

}  // namespace php::node::expr
