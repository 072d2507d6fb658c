#pragma once
#include "node/expr_kind.h"

namespace php::node {

// A type written with a leading "?"; Expr is the type that follows.
class Nullable final : public ExprKind<Nullable> {};

inline NodePtr NewNullable(NodePtr Expression) { return Build<Nullable>(std::move(Expression)); }

}  // namespace php::node
