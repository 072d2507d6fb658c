/*
 * Builds the pre-decrement node, a separate kind from PostDec with the same field.
 */
#pragma once
#include "node/expr/shapes.h"

namespace php::node::expr {

// "--$v".
class PreDec final : public VariableKind<PreDec> {};

inline NodePtr NewPreDec(NodePtr Variable) { return Build<PreDec>(std::move(Variable)); }

}  // namespace php::node::expr
