#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a != b" or "a <> b".
class NotEqual final : public BinaryOp<NotEqual> {};

inline NodePtr NewNotEqual(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<NotEqual>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
