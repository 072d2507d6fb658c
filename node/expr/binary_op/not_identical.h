/*
 * Makes the strict inequality node, a type apart from NotEqual, which stands for the loose "!="
 * and "<>".
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a !== b".
class NotIdentical final : public BinaryOp<NotIdentical> {};

inline NodePtr NewNotIdentical(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<NotIdentical>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
