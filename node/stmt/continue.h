#pragma once
#include "node/expr_kind.h"

namespace php::node::stmt {

// "continue", with the optional number of loops.
class Continue final : public ExprKind<Continue> {};

inline NodePtr NewContinue(NodePtr Expr) { return Build<Continue>(std::move(Expr)); }

}  // namespace php::node::stmt
