/*
 * Makes array cast nodes; the target type is carried by the class, not a field.
 */
#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (array).
class CastArray final : public Cast<CastArray> {};

inline NodePtr NewCastArray(NodePtr Expr) { return NewCastNode<CastArray>(std::move(Expr)); }

}  // namespace php::node::expr::cast
