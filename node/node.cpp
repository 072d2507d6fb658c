#include "node/node.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>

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
  const NodeList* list = nullptr;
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
        const Child& element = (*top.list)[top.element++];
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
      again.list = f.list;
      again.element = 0;
      again.listVisitor = v;
    }
  }
}

namespace {

// Whether the node behind `n` has no holder but `n`: a node built in the
// running parse that no other node links to yet (the parse's handles count
// no reference), or a node alone in its own arena with one handle.
bool Unshared(const NodePtr& n) {
  if (n.use_count() == 0) return n->BuildingInPlace();
  Arena* arena = n->Storage();
  return arena != nullptr && n.use_count() == 1 && arena->nodes == 1;
}

}  // namespace

Child::operator NodePtr() const {
  if (node_ == nullptr) return nullptr;
  Arena* arena = node_->Storage();
  if (arena == nullptr) return NodePtr(NodePtr(), node_);
  return NodePtr(std::shared_ptr<const Arena>(arena->shared_from_this()), node_);
}

const Child& NodeList::at(std::size_t i) const {
  if (i >= size_) throw std::out_of_range("NodeList::at");
  return data_[i];
}

NodeList::operator ListArg() const {
  if (!*this) return nullptr;
  return MakeList(std::vector<NodePtr>(begin(), end()));
}

// A list met first: stored in the arena, where the nodes that take it next
// find it.
void Node::InternComments(const comment::List& comments) {
  if (Storage()->internKey == comments.get()) {
    comments_ = static_cast<const comment::List*>(Storage()->internValue);
  } else {
    Storage()->internKey = comments.get();
    comments_ = Storage()->New<comment::List>(comments);
    Storage()->internValue = comments_;
  }
}

struct Position Node::WidePosition() const {
  const struct Position* wide;
  std::memcpy(&wide, span_, sizeof wide);
  return *wide;
}

// Past 2 GiB of source: the position goes to the arena.
void Node::StoreWidePosition(const struct Position& position) {
  const struct Position* wide = Storage()->New<struct Position>(position);
  std::memcpy(span_, &wide, sizeof wide);
  storage_ |= kWidePosition;
}

NodePtr WithComments(NodePtr n, const comment::List& comments) {
  if (!n) return n;
  if (!Unshared(n)) return n->SetComments(comments);
  // Nodes are created non-const; this one has no other holder.
  const_cast<Node&>(*n).StoreComments(comments);
  return n;
}

NodePtr CopyWithCommentsAndPosition(NodePtr n, const comment::List& comments,
                                    const PositionPtr& position) {
  if (!n) return n;
  if (Unshared(n)) {
    const_cast<Node&>(*n).StoreComments(comments);
  } else {
    n = n->SetComments(comments);  // a fresh copy: unshared
  }
  const_cast<Node&>(*n).StorePosition(position);
  return n;
}

NodePtr WithPosition(NodePtr n, const PositionPtr& position) {
  if (!n) return n;
  if (!Unshared(n)) return n->SetPosition(position);
  const_cast<Node&>(*n).StorePosition(position);
  return n;
}

}  // namespace php::node
