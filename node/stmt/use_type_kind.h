#pragma once
// The use type ("function" or "const", an Identifier) that leads a use
// clause or a group use. The grammar builds both without it and sets it
// afterwards where the source gives one.
#include "node/stmt/copy_with.h"

namespace php::node::stmt {

template <class Derived>
class UseTypeKind : public Kind<Derived> {
 public:
  Child UseType;

  // A copy of this node whose use type is `type` (an absent one clears it);
  // the receiver is left unchanged.
  NodePtr SetUseType(NodePtr type) const {
    return CopyWith(static_cast<const Derived&>(*this), &UseTypeKind::UseType, std::move(type));
  }
};

}  // namespace php::node::stmt
