/*
 * Makes the three-way comparison node; swapping its operands would reverse the sign of the PHP
 * result.
 */
#pragma once
#include "node/expr/binary_op/binary_op.h"

namespace php::node::expr::binary_op {

// "a <=> b".
class Spaceship final : public BinaryOp<Spaceship> {};

inline NodePtr NewSpaceship(NodePtr Variable, NodePtr Expression) {
  return NewBinaryOpNode<Spaceship>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
