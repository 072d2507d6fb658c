/*
 * Builds the post-decrement node, taking its one walked field from VariableKind.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "$v--".
class PostDec final : public VariableKind<PostDec> {};

inline NodePtr NewPostDec(NodePtr Variable) { return Build<PostDec>(std::move(Variable)); }

}  // namespace php::node::expr
