#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (int) or (integer).
class CastInt final : public Cast<CastInt> {};

inline NodePtr NewCastInt(NodePtr Expr) { return NewCastNode<CastInt>(std::move(Expr)); }

}  // namespace php::node::expr::cast
