#pragma once
#include "node/value_kind.h"

namespace php::node::stmt {

// Text outside the PHP tags, exactly as in the source.
class InlineHtml final : public ValueKind<InlineHtml> {};

inline NodePtr NewInlineHtml(std::string_view Value) {
  return NewValueNode<InlineHtml>(std::move(Value));
}

}  // namespace php::node::stmt
