/*
 * Makes clone nodes, whose one child is the expression giving the object to copy.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "clone expr".
class Clone final : public ExprKind<Clone> {};

inline NodePtr NewClone(NodePtr Expression) { return Build<Clone>(std::move(Expression)); }

}  // namespace php::node::expr
