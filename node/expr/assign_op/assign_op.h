#pragma once
// The record every assignment kind shares: the assigned-to side (a variable,
// or the List or ShortList of a destructuring) and the assigned value. The
// kinds differ from one another only in their type.
#include "node/kind.h"

namespace php::node::expr::assign_op {

template <class Derived>
class AssignOp : public Kind<Derived> {
 public:
  Child Variable;
  Child Expression;
  static constexpr auto Fields() {
    return std::tuple{Field("Variable", &AssignOp::Variable),
                      Field("Expression", &AssignOp::Expression)};
  }
};

// The constructor of every assignment kind.
template <class K>
NodePtr NewAssignOpNode(NodePtr Variable, NodePtr Expression) {
  return Build<K>(std::move(Variable), std::move(Expression));
}

}  // namespace php::node::expr::assign_op
