/*
 * Represents a call as a callee and its arguments, which Build stores in the order Fields() lists
 * them.
 */
#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A function call "name(args)", "$f(args)" or "(expr)(args)".
class FunctionCall final : public Kind<FunctionCall> {
 public:
  Child Function;
  NodeList Arguments;
  static constexpr auto Fields() {
    return std::tuple{Field("Function", &FunctionCall::Function),
                      Field("Arguments", &FunctionCall::Arguments)};
  }
};

// A null Arguments leaves the list absent, which differs from a present empty one.
inline NodePtr NewFunctionCall(NodePtr Function, ListArg Arguments) {
  return Build<FunctionCall>(std::move(Function), std::move(Arguments));
}

}  // namespace php::node::expr
