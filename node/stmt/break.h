#pragma once
#include "node/expr/shapes.h"

namespace php::node::stmt {

// "break", with the optional number of loops to leave.
class Break final : public expr::ExprKind<Break> {};

inline NodePtr NewBreak(NodePtr Expr) { return Build<Break, &Break::Expr>(std::move(Expr)); }

}  // namespace php::node::stmt
