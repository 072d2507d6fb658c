#pragma once
#include "node/expr_kind.h"

namespace php::node::stmt {

// "throw" with the thrown expression.
class Throw final : public ExprKind<Throw> {};

inline NodePtr NewThrow(NodePtr Expr) { return Build<Throw>(std::move(Expr)); }

}  // namespace php::node::stmt
