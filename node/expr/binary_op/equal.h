/*
 * Makes the loose equality node; the strict comparison, which also compares types, has its own
 * type, Identical.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a == b".
class Equal final : public BinaryOp<Equal> {};

inline NodePtr NewEqual(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Equal>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
