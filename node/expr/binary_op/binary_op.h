#pragma once
// The record every binary operator kind shares: its two operands. The kinds
// differ from one another only in their type.
#include "node/kind.h"

namespace php::node::expr::binary_op {

template <class Derived>
class BinaryOp : public Kind<Derived> {
 public:
  Child Left;
  Child Right;
  static constexpr auto Fields() {
    return std::tuple{Field("Left", &BinaryOp::Left), Field("Right", &BinaryOp::Right)};
  }
};

// The constructor of every binary operator kind: the left operand comes as
// "Variable", the right one as "Expression".
template <class K>
NodePtr NewBinaryOpNode(NodePtr Variable, NodePtr Expression) {
  return Build<K>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::binary_op
