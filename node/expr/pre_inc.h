/*
 * Builds the pre-increment node, told apart from PostInc by kind alone.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "++$v".
class PreInc final : public VariableKind<PreInc> {};

inline NodePtr NewPreInc(NodePtr Variable) { return Build<PreInc>(std::move(Variable)); }

}  // namespace php::node::expr
