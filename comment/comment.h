#pragma once
// A block comment of the PHP source, kept so that it can travel with the
// token that follows it and, through the grammar, with every node that
// starts with that token. Only block comments ("/* */" and doc comments
// "/** */") are collected, never line comments ("//", "#").
//
// The rule: a comment goes to the nodes whose first token follows it, and a
// comment before a token that begins no node reaches none. Such tokens are,
// among others, "}", ")", "]", ",", the ";" or "?>" that ends a statement,
// the "{" of a function, class, namespace or switch body, an infix operator,
// the "&" after "=" or "=>" (one in a foreach's array expression too, as in
// "foreach ([1 => &$x] as $v)"; but not the "&" before the loop's value
// variable, "as &$v" or "as $k => &$v", whose variable holds the comments
// before it), a postfix "++" or "--", a call's "(", the "(" of a
// parenthesised value that begins no node ("$x = (...)") or of an anonymous
// class's arguments, the ":" of a label, a "case" or a return type, a
// closure's "use"; a comment at the end of the input reaches none either.
// A few nodes also take comments from further in (a declaration with
// modifiers those before each modifier and its keyword, a node over a value
// in parentheses those after the "("), and a comment between the segments of
// a qualified name reaches no node; README.md lists every such case.
#include <memory>
#include <string>
#include <vector>

namespace php::comment {

class Comment {
 public:
  virtual ~Comment() = default;
  // The comment's text exactly as the lexer cut it, delimiters included.
  virtual const std::string& String() const = 0;
};

using CommentPtr = std::shared_ptr<const Comment>;

// A list of comments in the order the lexer met them. A null pointer is an
// absent list, distinct from a present empty one.
using List = std::shared_ptr<const std::vector<CommentPtr>>;

// Wraps a vector of comments as a present list.
inline List MakeList(std::vector<CommentPtr> comments) {
  return std::make_shared<const std::vector<CommentPtr>>(std::move(comments));
}

}  // namespace php::comment
