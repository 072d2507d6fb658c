#pragma once
#include "node/kind.h"

namespace php::node::expr {

// One element of an array literal or a destructuring target: "value",
// "key => value", "&$v", "key => &$v". Key is absent without a key; ByRef
// marks a value written with "&".
class ArrayItem final : public Kind<ArrayItem> {
 public:
  bool ByRef = false;
  Child Key;
  Child Val;
  static constexpr auto Fields() {
    return std::tuple{Field("ByRef", &ArrayItem::ByRef), Field("Key", &ArrayItem::Key),
                      Field("Val", &ArrayItem::Val)};
  }
};

// The flag comes last here, though it leads the record.
inline NodePtr NewArrayItem(NodePtr Key, NodePtr Val, bool ByRef) {
  return Build<ArrayItem, &ArrayItem::Key, &ArrayItem::Val, &ArrayItem::ByRef>(
      std::move(Key), std::move(Val), ByRef);
}

}  // namespace php::node::expr
