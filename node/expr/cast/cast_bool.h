#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (bool) or (boolean).
class CastBool final : public Cast<CastBool> {};

inline NodePtr NewCastBool(NodePtr Expr) { return NewCastNode<CastBool>(std::move(Expr)); }

}  // namespace php::node::expr::cast
