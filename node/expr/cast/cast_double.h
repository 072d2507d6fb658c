#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (float), (double) or (real).
class CastDouble final : public Cast<CastDouble> {};

inline NodePtr NewCastDouble(NodePtr Expr) { return NewCastNode<CastDouble>(std::move(Expr)); }

}  // namespace php::node::expr::cast
