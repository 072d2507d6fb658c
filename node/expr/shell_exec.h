#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A backquoted shell command: its text pieces and interpolated expressions
// in source order; a present, empty list for "``".
class ShellExec final : public Kind<ShellExec> {
 public:
  NodeList Parts;
  static constexpr auto Fields() { return std::tuple{Field("Parts", &ShellExec::Parts)}; }
};

inline NodePtr NewShellExec(ListArg Parts) { return Build<ShellExec>(std::move(Parts)); }

}  // namespace php::node::expr
