/*
 * Builds the post-increment node; VariableKind supplies the field that Build fills.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "$v++".
class PostInc final : public VariableKind<PostInc> {};

inline NodePtr NewPostInc(NodePtr Variable) { return Build<PostInc>(std::move(Variable)); }

}  // namespace php::node::expr
