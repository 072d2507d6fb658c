/*
 * Makes the string concatenation node; operand order matters, as swapping Left and Right would
 * change the text.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a . b".
class Concat final : public BinaryOp<Concat> {};

inline NodePtr NewConcat(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Concat>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
