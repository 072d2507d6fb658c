#pragma once
// The semantic value record: one per parser stack slot, and the one into which
// the lexer stores each token it returns.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comment/comment.h"
#include "node/node.h"
#include "parser/grammar_list.h"
#include "token/token.h"

namespace php::parser {

// An optional one-token marker ("&", "..."): whether it is present, and its
// token when it is (kept apart, so that the record stays small).
struct BoolWithToken {
  BoolWithToken() = default;
  BoolWithToken(bool present, const token::Token& t)
      : value(present), marker_(std::allocate_shared<const token::Token>(PoolAllocator<token::Token>(), t)) {}
  bool value = false;
  // The marker's token; an empty token when the marker is absent.
  const token::Token& Token() const { return marker_ ? *marker_ : kNoToken; }

 private:
  static inline const token::Token kNoToken;
  std::shared_ptr<const token::Token> marker_;
};

// The value target of a foreach and whether it was written with "&".
struct ForeachVariable {
  node::NodePtr node;
  bool byRef = false;
};

// A bracketed list together with the token that closes it.
struct NodesWithEndToken {
  GrammarList nodes;  // absent or present
  token::Token endToken;
};

// The brackets written around a value that build no node of their own (the
// parentheses of "(expr)", the braces of "->{expr}"): the span from the
// opening one to the closing one, and the comments that a node built on the
// value takes: those of the opening bracket, then the value's own.
struct Brackets {
  int64_t startLine = -1;
  int64_t endLine = -1;
  int64_t startPos = -1;
  int64_t endPos = -1;
  comment::List comments;
};

// The value of a grammar symbol that stands for one node: the node (possibly
// null) and, when it was written in brackets, those brackets, so that a rule
// that builds on it starts or ends where they do, as a parser's location
// stack would have it. It reads as the node itself; assigning a node drops
// the brackets.
class NodeValue {
 public:
  NodeValue() = default;
  NodeValue(node::NodePtr n) : node_(std::move(n)) {}  // NOLINT: reads as a node
  NodeValue(node::NodePtr n, Brackets b)
      : node_(std::move(n)), brackets_(std::allocate_shared<const Brackets>(PoolAllocator<Brackets>(), std::move(b))) {}

  // Inlined into every grammar action, as every action's result is
  // assigned here.
  [[gnu::always_inline]] NodeValue& operator=(node::NodePtr n) {
    node_ = std::move(n);
    if (brackets_) brackets_.reset();
    return *this;
  }

  operator const node::NodePtr&() const { return node_; }  // NOLINT: reads as a node
  const node::Node* operator->() const { return node_.get(); }
  explicit operator bool() const { return node_ != nullptr; }
  const node::NodePtr& Node() const { return node_; }

  // The brackets around the value, null when it was written without.
  const Brackets* Bracketing() const { return brackets_.get(); }

  void reset() {
    node_.reset();
    if (brackets_) brackets_.reset();
  }

 private:
  node::NodePtr node_;
  // Kept apart (few values are written in brackets), so that the record
  // stays small.
  std::shared_ptr<const Brackets> brackets_;
};

// An operand as the builders of positions and comments read it: a node,
// with the brackets written around it when it comes as a grammar value.
struct Operand {
  Operand(const node::NodePtr& n) : node(n) {}                            // NOLINT
  Operand(const NodeValue& v) : node(v.Node()), brackets(v.Bracketing()) {}  // NOLINT
  Operand(std::nullptr_t) : node(kNoNode) {}                              // NOLINT
  static inline const node::NodePtr kNoNode;
  const node::NodePtr& node;
  const Brackets* brackets = nullptr;
};

// A grammar value: the member that its symbol's type names. The members
// that most symbols use (node, token, list) are always there; the rarer ones
// share one place, which holds one of them at a time, so that a slot is not
// as large as all of them together. An action that writes one of the rarer
// members makes it the one held (Become), after moving out of the slot what
// it still reads of another of them (Keep).
struct yySymType {
  enum class Kind : uint8_t { kNone, kNode, kToken, kList, kBoolWithToken, kForeachVariable, kNodesWithEndToken, kStr };
  // The kind of the member called `member`, as the generated actions name it.
  static consteval Kind KindOf(std::string_view member) {
    return member == "node"                ? Kind::kNode
           : member == "token"             ? Kind::kToken
           : member == "list"              ? Kind::kList
           : member == "boolWithToken"     ? Kind::kBoolWithToken
           : member == "foreachVariable"   ? Kind::kForeachVariable
           : member == "nodesWithEndToken" ? Kind::kNodesWithEndToken
           : member == "str"               ? Kind::kStr
                                           : throw "no such member";
  }
  static constexpr bool Rare(Kind k) { return k >= Kind::kBoolWithToken; }

  // What an action that writes member `written` of $$ reads of member `read`
  // of $1, which is in the same slot: the member itself, or, when the two
  // share their place, its value moved out before the write.
  template <Kind read, Kind written, class T>
  static decltype(auto) Keep(T& member) {
    if constexpr (read != written && Rare(read) && Rare(written)) {
      return T(std::move(member));
    } else {
      return (member);
    }
  }

  yySymType() {}  // NOLINT: the union's members start unconstructed
  yySymType(yySymType&& o) noexcept
      : node(std::move(o.node)), token(std::move(o.token)), list(std::move(o.list)) {
    MoveRare(o);
  }
  yySymType& operator=(yySymType&& o) noexcept {
    node = std::move(o.node);
    token = std::move(o.token);
    list = std::move(o.list);
    MoveRare(o);
    return *this;
  }
  yySymType(const yySymType&) = delete;
  yySymType& operator=(const yySymType&) = delete;
  ~yySymType() { Replace(Kind::kNone); }

  // Makes member `k` hold the value: one of the rarer members held before
  // goes, and `k` starts with its empty value. A member that is held stays
  // as it is; the common ones are always held.
  [[gnu::always_inline]] void Become(Kind k) {
    if (Rare(k) && rare_ != k) Replace(k);
  }
  // Drops the value of every member.
  void Reset() {
    node.reset();
    token = token::Token{};
    list.reset();
    if (rare_ != Kind::kNone) Replace(Kind::kNone);
  }

  NodeValue node;
  token::Token token;
  GrammarList list;
  union {
    BoolWithToken boolWithToken;
    ForeachVariable foreachVariable;
    std::shared_ptr<NodesWithEndToken> nodesWithEndToken;
    std::string str;
  };

 private:
  void Replace(Kind k) {
    switch (rare_) {
      case Kind::kBoolWithToken: boolWithToken.~BoolWithToken(); break;
      case Kind::kForeachVariable: foreachVariable.~ForeachVariable(); break;
      case Kind::kNodesWithEndToken: nodesWithEndToken.~shared_ptr(); break;
      case Kind::kStr: str.~basic_string(); break;
      default: break;
    }
    rare_ = Kind::kNone;
    switch (k) {
      case Kind::kBoolWithToken: new (&boolWithToken) BoolWithToken(); break;
      case Kind::kForeachVariable: new (&foreachVariable) ForeachVariable(); break;
      case Kind::kNodesWithEndToken: new (&nodesWithEndToken) std::shared_ptr<NodesWithEndToken>(); break;
      case Kind::kStr: new (&str) std::string(); break;
      default: return;
    }
    rare_ = k;
  }
  void MoveRare(yySymType& o) {
    if (rare_ != o.rare_) Replace(o.rare_);
    switch (o.rare_) {
      case Kind::kBoolWithToken: boolWithToken = std::move(o.boolWithToken); break;
      case Kind::kForeachVariable: foreachVariable = std::move(o.foreachVariable); break;
      case Kind::kNodesWithEndToken: nodesWithEndToken = std::move(o.nodesWithEndToken); break;
      case Kind::kStr: str = std::move(o.str); break;
      default: break;
    }
  }

  Kind rare_ = Kind::kNone;  // which of the rarer members is held
};

}  // namespace php::parser
