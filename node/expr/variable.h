#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A variable: "$name" (VarName an Identifier), "${expr}" (the expression) or
// "$$name" (another Variable).
class Variable final : public Kind<Variable> {
 public:
  Child VarName;
  static constexpr auto Fields() { return std::tuple{Field("VarName", &Variable::VarName)}; }
};

inline NodePtr NewVariable(NodePtr VarName) { return Build<Variable>(std::move(VarName)); }

}  // namespace php::node::expr
