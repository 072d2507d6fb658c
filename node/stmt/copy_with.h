#pragma once
// The completing operations of if statements and use declarations: a shallow
// copy of a node with one field replaced.
#include <utility>

#include "node/kind.h"

namespace php::node::stmt {

// A new node of the receiver's kind, equal to `node` (the same position and
// comments, children and lists shared) but with `member` holding `value`.
// `node` itself is left unchanged.
template <class K, class Owner, class T>
NodePtr CopyWith(const K& node, T Owner::*member, typename detail::ParamOf<T>::type value) {
  K* copy;
  NodePtr handle = NodeAccess::Copy(node, copy);
  NodeAccess::Store(*copy, copy->*member, std::move(value));
  return handle;
}

}  // namespace php::node::stmt
