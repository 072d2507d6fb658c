/*
 * Makes string cast nodes through the family's shared builder, which takes over the operand.
 */
#pragma once
#include "node/expr/cast/cast.h"

namespace php::node::expr::cast {

// The cast (string).
class CastString final : public Cast<CastString> {};

inline NodePtr NewCastString(NodePtr Expr) { return NewCastNode<CastString>(std::move(Expr)); }

}  // namespace php::node::expr::cast
