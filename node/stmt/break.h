#pragma once
#include "node/expr_kind.h"

namespace php::node::stmt {

// "break", with the optional number of loops to leave.
class Break final : public ExprKind<Break> {};

inline NodePtr NewBreak(NodePtr Expr) { return Build<Break>(std::move(Expr)); }

}  // namespace php::node::stmt
