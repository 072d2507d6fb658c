#pragma once
#include "node/kind.h"

namespace php::node::scalar {

// A string or heredoc that interpolates: its literal pieces and the
// interpolated expressions, in source order.
class Encapsed final : public Kind<Encapsed> {
 public:
  NodeList Parts;
  static constexpr auto Fields() { return std::tuple{Field("Parts", &Encapsed::Parts)}; }
};

inline NodePtr NewEncapsed(ListArg Parts) { return Build<Encapsed>(std::move(Parts)); }

}  // namespace php::node::scalar
