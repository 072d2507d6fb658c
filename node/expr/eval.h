/*
 * Makes nodes for eval(); the operand is the code expression, stored and not run.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "eval(expr)".
class Eval final : public ExprKind<Eval> {};

inline NodePtr NewEval(NodePtr Expression) { return Build<Eval>(std::move(Expression)); }

}  // namespace php::node::expr
