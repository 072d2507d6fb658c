#pragma once
#include "node/expr/shapes.h"

namespace php::node::stmt {

// "return", with or without a value.
class Return final : public expr::ExprKind<Return> {};

inline NodePtr NewReturn(NodePtr Expr) { return Build<Return, &Return::Expr>(std::move(Expr)); }

}  // namespace php::node::stmt
