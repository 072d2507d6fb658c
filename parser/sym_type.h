#pragma once
// The semantic value record: one per parser stack slot, and the one into which
// the lexer stores each token it returns.
#include <cstddef>
#include <cstdint>
#include <memory>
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

struct yySymType {
  // The note of each member that a grammar action wrote into this record
  // and that emptying it must then clear: the members that few symbols use.
  // The members a shift or most actions write (node, token, list) are
  // emptied always and have no note.
  static consteval int Mark(std::string_view member) {
    return member == "boolWithToken"       ? 1
           : member == "foreachVariable"   ? 2
           : member == "nodesWithEndToken" ? 4
           : member == "str"               ? 8
                                           : 0;
  }
  int yys = 0;  // the notes of the members written
  NodeValue node;
  token::Token token;
  BoolWithToken boolWithToken;
  GrammarList list;
  ForeachVariable foreachVariable;
  std::shared_ptr<NodesWithEndToken> nodesWithEndToken;
  std::string str;
};

}  // namespace php::parser
