#include "node/node.h"

#include <cstdio>

#include "node/kind.h"

namespace php::node {

std::string Position::String() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "Pos{Line: %lld-%lld Pos: %lld-%lld}",
                static_cast<long long>(StartLine), static_cast<long long>(EndLine),
                static_cast<long long>(StartPos), static_cast<long long>(EndPos));
  return buf;
}

namespace {

// One node under walk: which field comes next, and the list being walked.
struct WalkFrame {
  const Node* node;
  Visitor* visitor;
  std::size_t field = 0;
  const std::vector<NodePtr>* list = nullptr;
  std::size_t element = 0;
  Visitor* listVisitor = nullptr;
};

}  // namespace

void Node::Walk(Visitor& visitor) const {
  std::vector<WalkFrame> stack;
  auto enter = [&stack](const Node& n, Visitor* v) {
    if (v->EnterNode(n)) stack.push_back(WalkFrame{&n, v});
  };
  enter(*this, &visitor);
  while (!stack.empty()) {
    WalkFrame& top = stack.back();
    if (top.list != nullptr) {
      if (top.element < top.list->size()) {
        const NodePtr& element = (*top.list)[top.element++];
        // Omitted slots of arrays and lists are absent elements: skipped.
        if (element && top.listVisitor != nullptr) enter(*element, top.listVisitor);
        continue;
      }
      top.list = nullptr;
    }
    WalkField f = top.node->WalkFieldAt(top.field);
    if (f.key == nullptr) {
      const Node* n = top.node;
      Visitor* v = top.visitor;
      stack.pop_back();
      v->LeaveNode(*n);
      continue;
    }
    ++top.field;
    if (f.child != nullptr) {
      if (!*f.child) continue;
      Visitor* v = top.visitor->GetChildrenVisitor(f.key);
      if (v != nullptr) enter(**f.child, v);  // may move `top`
    } else if (*f.list) {
      Visitor* v = top.visitor->GetChildrenVisitor(f.key);
      WalkFrame& again = stack.back();
      again.list = f.list->get();
      again.element = 0;
      again.listVisitor = v;
    }
  }
}

NodePtr WithComments(NodePtr n, comment::List comments) {
  if (!n || n.use_count() != 1) return n ? n->SetComments(std::move(comments)) : n;
  // Nodes are created non-const; this one has no other holder.
  const_cast<Node&>(*n).comments_ = std::allocate_shared<const comment::List>(
      detail::PoolAllocator<comment::List>{}, std::move(comments));
  return n;
}

NodePtr WithPosition(NodePtr n, PositionPtr position) {
  if (!n || n.use_count() != 1) return n ? n->SetPosition(std::move(position)) : n;
  const_cast<Node&>(*n).position_ = std::move(position);
  return n;
}

namespace detail {

void DestroyDeferred(Node* node, void (*destroy)(Node*)) {
  // Never freed, so that nodes dropped during static destruction still find it.
  thread_local std::vector<NodePtr>& pending = *new std::vector<NodePtr>();
  thread_local bool draining = false;
  node->ReleaseChildren(pending);
  destroy(node);
  if (draining) return;
  draining = true;
  while (!pending.empty()) {
    NodePtr next = std::move(pending.back());
    pending.pop_back();
    next.reset();  // may release more children onto `pending`
  }
  draining = false;
}

}  // namespace detail
}  // namespace php::node
