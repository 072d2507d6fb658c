/*
 * Makes the strict equality node, kept apart from Equal because PHP converts types for the loose
 * form.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a === b".
class Identical final : public BinaryOp<Identical> {};

inline NodePtr NewIdentical(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Identical>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
