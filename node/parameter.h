/*
 * Declares the node kind for a parameter, whose field table drives the generic layer, and a
 * builder that fills the fields from its arguments.
 */
#pragma once
#include "node/kind.h"

namespace php::node {

// One declared parameter: optional type, "&", "...", the variable and an
// optional default value.
class Parameter final : public Kind<Parameter> {
 public:
  bool ByRef = false;
  bool Variadic = false;
  Child VariableType;
  Child Variable;
  Child DefaultValue;
  // The order here is the walk order of the children, which the walk tests pin down.
  static constexpr auto Fields() {
    return std::tuple{Field("ByRef", &Parameter::ByRef), Field("Variadic", &Parameter::Variadic),
                      Field("VariableType", &Parameter::VariableType),
                      Field("Variable", &Parameter::Variable),
                      Field("DefaultValue", &Parameter::DefaultValue)};
  }
};

inline NodePtr NewParameter(NodePtr VariableType, NodePtr Variable, NodePtr DefaultValue,
                            bool ByRef, bool Variadic) {
  // Member pointers pair with the arguments by position, not in Fields() order. Swapping ByRef and
  // Variadic on one side still compiles, but exchanges the flags.
  return Build<Parameter, &Parameter::VariableType, &Parameter::Variable,
               &Parameter::DefaultValue, &Parameter::ByRef, &Parameter::Variadic>(
      std::move(VariableType), std::move(Variable), std::move(DefaultValue), ByRef, Variadic);
}

}  // namespace php::node
