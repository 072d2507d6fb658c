#pragma once
#include "node/expr_kind.h"

namespace php::node::stmt {

// An expression statement: an expression followed by ";".
class Expression final : public ExprKind<Expression> {};

inline NodePtr NewExpression(NodePtr Expr) { return Build<Expression>(std::move(Expr)); }

}  // namespace php::node::stmt
