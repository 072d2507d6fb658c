#pragma once
#include "node/expr_kind.h"

namespace php::node::stmt {

// "return", with or without a value.
class Return final : public ExprKind<Return> {};

inline NodePtr NewReturn(NodePtr Expr) { return Build<Return>(std::move(Expr)); }

}  // namespace php::node::stmt
