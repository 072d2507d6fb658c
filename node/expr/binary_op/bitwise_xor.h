/*
 * Makes the node for a bitwise exclusive "or"; LogicalXor is the separate type for the keyword
 * form.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a ^ b".
class BitwiseXor final : public BinaryOp<BitwiseXor> {};

inline NodePtr NewBitwiseXor(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<BitwiseXor>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
