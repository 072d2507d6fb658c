#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A goto target: a name (an Identifier) followed by a colon.
class Label final : public Kind<Label> {
 public:
  Child LabelName;
  static constexpr auto Fields() { return std::tuple{Field("LabelName", &Label::LabelName)}; }
};

inline NodePtr NewLabel(NodePtr LabelName) { return Build<Label>(std::move(LabelName)); }

}  // namespace php::node::stmt
