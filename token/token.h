#pragma once
// One lexeme as the lexer hands it to the grammar: its text, its span and the
// comments met before it. Passed and stored by value.
//
// The text is a view. The lexer's tokens view its source, which outlives the
// parse; a node that keeps a token stores a copy of the text in its tree; a
// token made by NewToken holds its own copy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "comment/comment.h"

namespace php::token {

class Token {
 public:
  std::string_view Value;  // the source bytes the lexer took for the token
  int64_t StartLine = 0;   // line of the first character, from 1
  int64_t EndLine = 0;     // StartLine plus the line ends in Value
  int64_t StartPos = 0;    // 1 plus the byte offset of the first byte
  int64_t EndPos = 0;      // 1 plus the byte offset of the last character's first byte

  std::string_view String() const { return Value; }
  std::string_view GetValue() const { return Value; }
  int64_t GetStartLine() const { return StartLine; }
  int64_t GetEndLine() const { return EndLine; }

  // The comments met before the token: absent (null) until set.
  const comment::List& Comments() const { return comments_; }

  // A copy of this token holding `comments` itself (shared, not copied).
  Token SetComments(comment::List comments) const {
    Token t = *this;
    t.comments_ = std::move(comments);
    return t;
  }

  // Sets the comments in place; for the lexer, which builds its own tokens.
  void AttachComments(comment::List comments) { comments_ = std::move(comments); }

  // Makes the token view `text`, which its caller keeps alive, dropping any
  // text of its own.
  void View(std::string_view text) {
    Value = text;
    if (owned_) owned_.reset();
  }

  // Makes the token hold a copy of `bytes` and view it.
  void Own(std::string_view bytes) {
    owned_ = std::make_shared<const std::string>(bytes);
    Value = *owned_;
  }

 private:
  comment::List comments_;
  std::shared_ptr<const std::string> owned_;  // the text, when the token holds it
};

// A new token whose text is a copy of `bytes`, with no comments.
inline Token NewToken(std::string_view bytes, int64_t startLine, int64_t endLine,
                      int64_t startPos, int64_t endPos) {
  Token t;
  t.Own(bytes);
  t.StartLine = startLine;
  t.EndLine = endLine;
  t.StartPos = startPos;
  t.EndPos = endPos;
  return t;
}

}  // namespace php::token
