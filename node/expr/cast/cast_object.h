/*
 * Makes object cast nodes, which hold the operand and no text of the cast.
 */
#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (object).
class CastObject final : public Cast<CastObject> {};

inline NodePtr NewCastObject(NodePtr Expr) { return NewCastNode<CastObject>(std::move(Expr)); }

}  // namespace php::node::expr::cast
