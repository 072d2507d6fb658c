#pragma once
// The contract every syntax tree node keeps: a source span, the comments that
// stood before it, a map of its plain attributes and a depth-first walk that
// drives a caller's Visitor. Nodes are immutable: the setters return a new
// node value, a shallow copy of the receiver with one member changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "comment/comment.h"
#include "node/pool.h"
#include "token/token.h"

namespace php::node {

// A source span. Lines count from 1; a position is 1 plus a byte offset; both
// ends are inclusive. -1 marks what was taken from an absent node or list.
struct Position {
  int64_t StartLine = 0;
  int64_t EndLine = 0;
  int64_t StartPos = 0;
  int64_t EndPos = 0;

  // "Pos{Line: 1-1 Pos: 4-9}"
  std::string String() const;
  friend bool operator==(const Position&, const Position&) = default;
};

using PositionPtr = std::shared_ptr<const Position>;

inline PositionPtr NewPosition(int64_t startLine, int64_t endLine, int64_t startPos,
                               int64_t endPos) {
  return std::allocate_shared<const Position>(detail::PoolAllocator<Position>{},
                                             Position{startLine, endLine, startPos, endPos});
}

class Node;
class Visitor;
using NodePtr = std::shared_ptr<const Node>;

// A list field: null when absent, else a present (possibly empty) list whose
// elements may be null (omitted slots of PHP arrays and lists).
using NodeList = std::shared_ptr<const std::vector<NodePtr>>;

inline NodeList MakeList(std::vector<NodePtr> nodes) {
  return std::make_shared<const std::vector<NodePtr>>(std::move(nodes));
}

// The comments cell: null when comments were never set, else a cell of its
// own (made by SetComments) holding a list, which may itself be absent.
using CommentsCell = std::shared_ptr<const comment::List>;

using AttributeValue = std::variant<bool, std::string>;
using AttributeMap = std::unordered_map<std::string, AttributeValue>;

// Receives the fields of one node in record order (the comparer renders them).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Child(std::string_view name, const NodePtr& child) = 0;
  virtual void List(std::string_view name, const NodeList& list) = 0;
  virtual void Bool(std::string_view name, bool value) = 0;
  virtual void String(std::string_view name, const std::string& value) = 0;
  virtual void Token(std::string_view name, const token::Token& value) = 0;
};

// One walked field of a node: its key and either a child or a list.
struct WalkField {
  const char* key = nullptr;  // null past the last walked field
  const NodePtr* child = nullptr;
  const NodeList* list = nullptr;
};

class Node {
 public:
  virtual ~Node() = default;

  // A new map of the node's bool and string fields on every call, or no map
  // for a kind without such fields.
  virtual std::optional<AttributeMap> Attributes() const = 0;
  // The comments cell itself: null until SetComments.
  const CommentsCell& Comments() const { return comments_; }
  // The position reference itself: null until SetPosition.
  const PositionPtr& Position() const { return position_; }
  // A copy of this node whose comments are a new cell holding `comments`.
  virtual NodePtr SetComments(comment::List comments) const = 0;
  // A copy of this node holding `position` (which may be null).
  virtual NodePtr SetPosition(PositionPtr position) const = 0;
  // Walks the node and its subtree depth-first, without recursing on the
  // machine stack.
  void Walk(Visitor& visitor) const;

  // The generic layer's view of the kind's declaration.
  virtual void Fields(FieldVisitor& out) const = 0;
  // The i-th walked field in walk order; key is null past the last one.
  virtual WalkField WalkFieldAt(size_t i) const = 0;
  // False for the one kind whose walk never calls LeaveNode.
  virtual bool WalkLeaves() const = 0;
  // Moves the node's children into `out`; used only while it is destroyed, so
  // that dropping a deep tree never recurses once per level.
  virtual void ReleaseChildren(std::vector<NodePtr>& out) = 0;

 protected:
  friend NodePtr WithComments(NodePtr n, comment::List comments);
  friend NodePtr WithPosition(NodePtr n, PositionPtr position);

  Node() = default;
  Node(const Node&) = default;
  Node& operator=(const Node&) = default;

  PositionPtr position_;
  CommentsCell comments_;
};

// For tree builders: the same results as n->SetComments(comments) and
// n->SetPosition(position), but a node that no one else holds yet (the only
// reference is the one passed in) takes the change in place instead of being
// copied, since no holder can tell the difference.
NodePtr WithComments(NodePtr n, comment::List comments);
NodePtr WithPosition(NodePtr n, PositionPtr position);

class Visitor {
 public:
  virtual ~Visitor() = default;
  // False skips the node's children and its LeaveNode.
  virtual bool EnterNode(const Node& node) = 0;
  // The visitor for the child or list under `key`; null skips it.
  virtual Visitor* GetChildrenVisitor(std::string_view key) = 0;
  virtual void LeaveNode(const Node& node) = 0;
};

}  // namespace php::node
