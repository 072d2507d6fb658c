/*
 * Makes the node for the keyword "xor", which works on truth values, unlike the bit-by-bit
 * BitwiseXor.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a xor b".
class LogicalXor final : public BinaryOp<LogicalXor> {};

inline NodePtr NewLogicalXor(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<LogicalXor>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
