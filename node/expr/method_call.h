/*
 * Represents a call on an object, walked as receiver, method, then arguments, since no WalkOrder
 * is declared.
 */
#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A method call "$o->m(args)", "$o->{expr}(args)" or "$o->$m(args)".
class MethodCall final : public Kind<MethodCall> {
 public:
  Child Variable;
  Child Method;
  NodeList Arguments;
  // This order must match NewMethodCall's: Variable and Method share a type, so swapping them
  // would still compile.
  static constexpr auto Fields() {
    return std::tuple{Field("Variable", &MethodCall::Variable),
                      Field("Method", &MethodCall::Method),
                      Field("Arguments", &MethodCall::Arguments)};
  }
};

inline NodePtr NewMethodCall(NodePtr Variable, NodePtr Method, ListArg Arguments) {
  return Build<MethodCall>(std::move(Variable), std::move(Method), std::move(Arguments));
}

}  // namespace php::node::expr
