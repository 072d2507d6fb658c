#pragma once
// The shape of the two if-statement heads, plain and alternative: condition,
// body, the else-if branches and the else branch. The head is built with its
// condition and body only; the branches are added afterwards, each addition
// giving a new head and leaving the old one as it was.
#include "node/stmt/copy_with.h"

namespace php::node::stmt {

template <class Derived>
class IfKind : public Kind<Derived> {
 public:
  Child Cond;
  Child Stmt;
  // The else-if branches in source order; absent until the first one is added.
  NodeList ElseIf;

  // The else branch (walked under "else"); absent when there is none.
  const Child& ElseBranch() const { return else_; }

  // A copy of this head whose else-if list is this one's followed by
  // `branch`, in a new list: the receiver and its list stay unchanged. An
  // absent branch gives a plain copy, so the list never holds an absent node.
  NodePtr AddElseIf(NodePtr branch) const {
    Derived* copy;
    NodePtr handle = NodeAccess::Copy(Self(), copy);
    if (branch) copy->ElseIf = NodeAccess::Appended(*copy, ElseIf, branch);
    return handle;
  }

  // A copy of this head whose else branch is `branch` (replacing any).
  NodePtr SetElse(NodePtr branch) const {
    return CopyWith(Self(), &IfKind::else_, std::move(branch));
  }

  static constexpr auto Fields() {
    return std::tuple{Field("Cond", &IfKind::Cond), Field("Stmt", &IfKind::Stmt),
                      Field("ElseIf", &IfKind::ElseIf), Field("_else", &IfKind::else_, "else")};
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }

  Child else_;
};

// The constructor of a head: no else-if list and no else branch yet.
template <class K>
NodePtr NewIfHead(NodePtr Cond, NodePtr Stmt) {
  return Build<K, &K::Cond, &K::Stmt>(std::move(Cond), std::move(Stmt));
}

}  // namespace php::node::stmt
