#pragma once
// The contract every syntax tree node keeps: a source span, the comments that
// stood before it, a map of its plain attributes and a depth-first walk that
// drives a caller's Visitor. Nodes are immutable: the setters return a new
// node value, a shallow copy of the receiver with one member changed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "comment/comment.h"
#include "node/arena.h"
#include "token/token.h"

namespace php::node {

// A source span. Lines count from 1; a position is 1 plus a byte offset; both
// ends are inclusive. -1 marks what was taken from an absent node or list.
//
// StartPos is 1 plus the offset of the span's first byte. EndPos is 1 plus
// the offset of the first byte of the span's last character, which may be
// several bytes long in UTF-8: `$café` takes six bytes, and its EndPos is
// its StartPos plus 4, the first byte of `é`. The span's last byte is that
// character's last: with the source `src`, the span's text runs from
// src[StartPos - 1] through the end of the UTF-8 sequence that starts at
// src[EndPos - 1] (parser/lexer_source.h's decodeUtf8 gives its length).
struct Position {
  int64_t StartLine = 0;
  int64_t EndLine = 0;
  int64_t StartPos = 0;
  int64_t EndPos = 0;

  // "Pos{Line: 1-1 Pos: 4-9}"
  std::string String() const;
  friend bool operator==(const Position&, const Position&) = default;
};

// A node's position as builders pass it and holders read it: none (null),
// or a Position value. Nodes hold it inline; only its value is observable.
class PositionPtr {
 public:
  PositionPtr() = default;
  PositionPtr(std::nullptr_t) {}  // NOLINT: null is "no position"
  PositionPtr(const struct Position& value) : value_(value), present_(true) {}  // NOLINT

  explicit operator bool() const { return present_; }
  // Read from a temporary (`*n->Position()`), the value itself is given, so
  // that binding it to a reference never leaves the reference dangling.
  const struct Position& operator*() const& { return value_; }
  struct Position operator*() const&& { return value_; }
  const struct Position* operator->() const { return &value_; }
  // The position, or null when there is none.
  const struct Position* get() const& { return present_ ? &value_ : nullptr; }
  const struct Position* get() const&& = delete;  // would point into the temporary

  friend bool operator==(const PositionPtr& a, const PositionPtr& b) {
    return a.present_ == b.present_ && (!a.present_ || a.value_ == b.value_);
  }
  friend bool operator==(const PositionPtr& a, std::nullptr_t) { return !a.present_; }

 private:
  struct Position value_;
  bool present_ = false;
};

inline PositionPtr NewPosition(int64_t startLine, int64_t endLine, int64_t startPos,
                               int64_t endPos) {
  return Position{startLine, endLine, startPos, endPos};
}

class Node;
class Visitor;

// An owning handle on a node: it keeps the storage the node lives in (and
// everything that storage links to) alive.
using NodePtr = std::shared_ptr<const Node>;

// What a node's fields give is a view into its tree's storage, valid only
// while some handle (NodePtr) of the tree is held: a child field (Child: `auto
// c = n.Cond;` is a view, `NodePtr c = n.Cond;` a handle), a list field
// (NodeList) and its elements, the text fields (`Value`, `PhpDocComment`,
// a kept token's `Value`: copy them into a std::string to keep them longer)
// and the comments cell (Comments()). A range-for over a list of a
// temporary tree, `for (auto c : static_cast<const StmtList&>(*Parse(src,
// f)).Stmts)`, reads freed memory: hold the root in a variable first.

// A link from a node to a child in the storage that the tree shares: null
// when absent. A view (see above); it converts to an owning handle.
class Child {
 public:
  Child() = default;
  explicit Child(const Node* node) : node_(node) {}

  const Node* get() const { return node_; }
  const Node& operator*() const { return *node_; }
  const Node* operator->() const { return node_; }
  explicit operator bool() const { return node_ != nullptr; }
  friend bool operator==(const Child& a, std::nullptr_t) { return a.node_ == nullptr; }
  friend bool operator==(const Child& a, const Child& b) { return a.node_ == b.node_; }
  friend bool operator==(const Child& a, const std::shared_ptr<const Node>& b) {
    return a.node_ == b.get();
  }

  operator NodePtr() const;  // NOLINT: a child read out keeps its tree alive

 private:
  const Node* node_ = nullptr;
};

// A list as the builders take it: null when absent, else a present
// (possibly empty) list whose elements may be null (omitted slots of PHP
// arrays and lists). It holds the vector it was made from; one made by View
// only looks at elements that its caller keeps alive while a builder reads
// them (a builder copies them into the new node). Reads like a pointer to a
// vector.
class ListArg {
 public:
  ListArg() = default;
  ListArg(std::nullptr_t) {}  // NOLINT: null is the absent list
  ListArg(std::shared_ptr<const std::vector<NodePtr>> nodes)  // NOLINT: a list made elsewhere
      : owned_(std::move(nodes)) {
    if (owned_) {
      data_ = owned_->data();
      size_ = owned_->size();
      present_ = true;
    }
  }
  // A present list of the `size` elements at `data`.
  static ListArg View(const NodePtr* data, std::size_t size) {
    ListArg l;
    l.data_ = data;
    l.size_ = size;
    l.present_ = true;
    return l;
  }

  explicit operator bool() const { return present_; }
  friend bool operator==(const ListArg& a, std::nullptr_t) { return !a.present_; }
  const ListArg* operator->() const { return this; }
  const ListArg& operator*() const { return *this; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const NodePtr* begin() const { return data_; }
  const NodePtr* end() const { return data_ + size_; }
  const NodePtr& operator[](std::size_t i) const { return data_[i]; }
  const NodePtr& front() const { return data_[0]; }
  const NodePtr& back() const { return data_[size_ - 1]; }

 private:
  std::shared_ptr<const std::vector<NodePtr>> owned_;
  const NodePtr* data_ = nullptr;
  std::size_t size_ = 0;
  bool present_ = false;
};

inline ListArg MakeList(std::vector<NodePtr> nodes) {
  return ListArg(std::make_shared<const std::vector<NodePtr>>(std::move(nodes)));
}

// A list field of a node: absent, or a present (possibly empty) array of
// children in the tree's storage; a view that keeps nothing alive (see
// above). Reads like a pointer to a vector.
class NodeList {
 public:
  NodeList() = default;
  NodeList(std::nullptr_t) {}  // NOLINT: null is the absent list
  NodeList(const Child* data, std::size_t size) : data_(data), size_(size) {}

  explicit operator bool() const { return data_ != nullptr; }
  friend bool operator==(const NodeList& a, std::nullptr_t) { return a.data_ == nullptr; }
  // The same storage (as for shared lists).
  friend bool operator==(const NodeList& a, const NodeList& b) {
    return a.data_ == b.data_ && a.size_ == b.size_;
  }
  const NodeList* operator->() const { return this; }
  const NodeList& operator*() const { return *this; }
  // Where the elements are stored (null when absent): copies share it.
  const Child* get() const { return data_; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Child* begin() const { return data_; }
  const Child* end() const { return data_ + size_; }
  const Child& operator[](std::size_t i) const { return data_[i]; }
  const Child& at(std::size_t i) const;
  const Child& front() const { return data_[0]; }
  const Child& back() const { return data_[size_ - 1]; }

  operator ListArg() const;  // NOLINT: the same elements, as builders take them

 private:
  const Child* data_ = nullptr;
  std::size_t size_ = 0;
};

// The comments cell: null when comments were never set, else the comment
// list the node took (which may itself be absent). Nodes that take one list
// share one cell. The cell lives in the tree's storage; a copy of the list
// it points to (a comment::List) keeps the comments alive on its own.
using CommentsCell = const comment::List*;

// The one present empty comment list that nodes built without comments
// share. Never destroyed, so that trees dropped during static destruction
// still find it; inlined into every caller (which the compiler's own measure
// would keep a call), since every node built asks for it.
[[gnu::always_inline]] inline const comment::List& EmptyCommentList() {
  static const comment::List* const empty = new comment::List(comment::MakeList({}));
  return *empty;
}

namespace detail {
// The absent list that the cells of nodes built without comments point to:
// constant-initialized and never destroyed, so that no call and no guard
// stand before it, and trees dropped during static destruction still find
// it.
union NeverDestroyedList {
  constexpr NeverDestroyedList() : list() {}
  ~NeverDestroyedList() {}
  comment::List list;
};
inline constinit NeverDestroyedList absentComments;
}  // namespace detail

using AttributeValue = std::variant<bool, std::string>;
using AttributeMap = std::unordered_map<std::string, AttributeValue>;

// Receives the fields of one node in record order (the comparer renders them).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Child(std::string_view name, const Node* child) = 0;
  virtual void List(std::string_view name, const NodeList& list) = 0;
  virtual void Bool(std::string_view name, bool value) = 0;
  virtual void String(std::string_view name, std::string_view value) = 0;
  virtual void Token(std::string_view name, const token::Token& value) = 0;
};

// One walked field of a node: its key and either a child or a list.
struct WalkField {
  const char* key = nullptr;  // null past the last walked field
  const Child* child = nullptr;
  const NodeList* list = nullptr;
};

class Node {
 public:
  // A new map of the node's bool and string fields on every call, or no map
  // for a kind without such fields.
  virtual std::optional<AttributeMap> Attributes() const = 0;
  // The comments cell: null until SetComments. A view into the tree.
  const CommentsCell& Comments() const { return comments_; }
  // The position: null until SetPosition.
  PositionPtr Position() const {
    if ((storage_ & kHasPosition) == 0) return nullptr;
    if ((storage_ & kWidePosition) != 0) return WidePosition();
    return node::Position{span_[0], span_[1], span_[2], span_[3]};
  }
  // A copy of this node whose comments are `comments`.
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

  // The storage the node lives in; null for a node made on the stack.
  Arena* Storage() const { return reinterpret_cast<Arena*>(storage_ & ~kFlags); }
  // Whether the node was built by the running parse and is linked nowhere
  // yet, so that the parse's builders may change it in place.
  bool BuildingInPlace() const {
    // Not adopted and in the current arena: the storage word without its
    // position flags is the arena's address.
    const auto current = reinterpret_cast<std::uintptr_t>(CurrentArena());
    return current != 0 && (storage_ & ~(kHasPosition | kWidePosition)) == current;
  }

 protected:
  friend NodePtr WithComments(NodePtr n, const comment::List& comments);
  friend NodePtr WithPosition(NodePtr n, const PositionPtr& position);
  friend NodePtr WithCommentsAndPosition(NodePtr n, const comment::List& comments,
                                         const PositionPtr& position);
  friend NodePtr CopyWithCommentsAndPosition(NodePtr n, const comment::List& comments,
                                             const PositionPtr& position);
  friend NodePtr WithTokenCommentsAndSpan(NodePtr n, const token::Token& t);
  friend struct NodeAccess;

  Node() = default;
  Node(const Node&) = default;
  Node& operator=(const Node&) = default;
  // Nodes live in arenas, which never run the destructor of a node without
  // members to destroy; no node is deleted through this class.
  ~Node() = default;

  // These run for every node built: they are inlined into every caller,
  // which the compiler's own measure of their size would not do (measured:
  // 4 % more instructions in a parse without it).
  [[gnu::always_inline]] void StoreComments(const comment::List& comments) {
    if (!comments) {
      comments_ = &AbsentCommentList();
    } else if (comments == EmptyCommentList()) {
      comments_ = &EmptyCommentList();
    } else {
      InternComments(comments);
    }
  }
  [[gnu::always_inline]] void StorePosition(const PositionPtr& position) {
    if (!position) {
      storage_ &= ~(kHasPosition | kWidePosition);
      return;
    }
    StoreSpan(position->StartLine, position->EndLine, position->StartPos, position->EndPos);
  }
  // Sets the position to the given span.
  [[gnu::always_inline]] void StoreSpan(int64_t startLine, int64_t endLine, int64_t startPos,
                                        int64_t endPos) {
    storage_ = (storage_ & ~kWidePosition) | kHasPosition;
    if (Narrow(startLine, endLine, startPos, endPos)) {
      span_[0] = static_cast<int32_t>(startLine);
      span_[1] = static_cast<int32_t>(endLine);
      span_[2] = static_cast<int32_t>(startPos);
      span_[3] = static_cast<int32_t>(endPos);
    } else {
      StoreWidePosition(node::Position{startLine, endLine, startPos, endPos});
    }
  }

  // The node has a position; it is too wide for the inline integers and
  // stored in the arena instead; the node is linked into another node of
  // its own arena (from then on it is shared, and the builders' setters
  // copy it).
  static constexpr std::uintptr_t kHasPosition = 1, kWidePosition = 2, kAdopted = 4;
  static constexpr std::uintptr_t kFlags = 7;

  // Whether each of the position's values fits in 32 bits, for the values
  // that spans hold (-1 up to 2^31 - 2), in one test for all four: each
  // plus one is below 2^31.
  static bool Narrow(int64_t a, int64_t b, int64_t c, int64_t d) {
    auto shifted = [](int64_t v) { return static_cast<uint64_t>(v) + 1; };
    return ((shifted(a) | shifted(b) | shifted(c) | shifted(d)) >> 31) == 0;
  }
  static const comment::List& AbsentCommentList() { return detail::absentComments.list; }
  void InternComments(const comment::List& comments);
  void StoreWidePosition(const struct Position& position);
  struct Position WidePosition() const;

  // The arena that holds the node, with the flags in its low bits.
  std::uintptr_t storage_ = 0;
  CommentsCell comments_ = nullptr;
  // The position: StartLine, EndLine, StartPos, EndPos when each fits in 32
  // bits, else the address of a Position in the arena.
  int32_t span_[4] = {};
};

// For tree builders: the same results as n->SetComments(comments) and
// n->SetPosition(position), but a node that no one else holds yet (the only
// reference is the one passed in) takes the change in place instead of being
// copied, since no holder can tell the difference.
NodePtr WithComments(NodePtr n, const comment::List& comments);
NodePtr WithPosition(NodePtr n, const PositionPtr& position);
// Both, as WithPosition(WithComments(n, comments), position). The common
// case, a node that the running parse has just built, is decided here; the
// others go to CopyWithCommentsAndPosition.
NodePtr CopyWithCommentsAndPosition(NodePtr n, const comment::List& comments,
                                    const PositionPtr& position);
// The node behind `n` when the running parse has just built it and nothing
// links to it yet (the parse's handles count no reference), so that a
// builder may change it in place; else null.
inline Node* BuiltInPlace(const NodePtr& n) {
  if (!n || n.use_count() != 0 || !n->BuildingInPlace()) return nullptr;
  return const_cast<Node*>(n.get());  // nodes are created non-const
}
inline NodePtr WithCommentsAndPosition(NodePtr n, const comment::List& comments,
                                       const PositionPtr& position) {
  if (Node* m = BuiltInPlace(n)) {
    m->StoreComments(comments);
    m->StorePosition(position);
    return n;
  }
  return CopyWithCommentsAndPosition(std::move(n), comments, position);
}

// As WithCommentsAndPosition with the comments and the span of token `t`.
inline NodePtr WithTokenCommentsAndSpan(NodePtr n, const token::Token& t) {
  if (Node* m = BuiltInPlace(n)) {
    m->StoreComments(t.Comments());
    m->StoreSpan(t.StartLine, t.EndLine, t.StartPos, t.EndPos);
    return n;
  }
  return CopyWithCommentsAndPosition(std::move(n), t.Comments(),
                                     Position{t.StartLine, t.EndLine, t.StartPos, t.EndPos});
}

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
