/*
 * Makes unset cast nodes, a kind of expression distinct from PHP's unset() statement.
 */
#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (unset).
class CastUnset final : public Cast<CastUnset> {};

inline NodePtr NewCastUnset(NodePtr Expr) { return NewCastNode<CastUnset>(std::move(Expr)); }

}  // namespace php::node::expr::cast
