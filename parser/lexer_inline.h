#pragma once
// The token builder, inline: it runs for every token and every skipped text.
#include <cstdint>
#include <cstring>

#include "parser/lexer.h"

namespace php::parser {

// The line ends of [b, e): each line feed, and each carriage return that no
// line feed follows inside the text. Long texts are read eight bytes at a
// time.
inline int64_t countLineEnds(const char* b, const char* e) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Fu;
  // The high bit of each byte of x that is zero, and no other bit.
  auto zeroBytes = [](uint64_t x) { return ~(((x & kLows) + kLows) | x | kLows); };
  int64_t n = 0;
  bool cr = false;
  const char* p = b;
  for (; e - p >= 8; p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    n += static_cast<int64_t>(((zeroBytes(w ^ (kOnes * '\n')) >> 7) * kOnes) >> 56);
    cr |= zeroBytes(w ^ (kOnes * '\r')) != 0;
  }
  for (; p < e; ++p) {
    n += *p == '\n';
    cr |= *p == '\r';
  }
  if (cr) {
    for (p = b; p < e; ++p) {
      if (*p == '\r' && (p + 1 == e || p[1] != '\n')) ++n;
    }
  }
  return n;
}

// The first byte of the last character of the non-empty text [b, e).
inline const char* lastCharOf(const char* b, const char* e) {
  return static_cast<unsigned char>(e[-1]) < 0x80 ? e - 1 : lastCharStart(b, e);
}

inline TokenSpan Lexer::handleNewLine(std::string_view text) {
  const char* b = text.data();
  const char* e = b + text.size();
  TokenSpan span;
  span.text = text;
  span.startLine = lineNumber_;
  lineNumber_ += countLineEnds(b, e);
  span.endLine = lineNumber_;
  span.startPos = b - base_ + 1;
  span.endPos = (text.empty() ? b - 1 : lastCharOf(b, e)) - base_ + 1;
  return span;
}

inline void Lexer::attachComments(token::Token& out, bool withComments) {
  if (withComments && !comments_.empty()) {
    out.AttachComments(comment::MakeList(std::move(comments_)));
    comments_.clear();
  } else if (out.Comments() != nullptr) {
    out.AttachComments(nullptr);
  }
}

inline void Lexer::newToken(token::Token& out, const char* b, const char* e, bool withComments) {
  out.Value.assign(b, static_cast<std::size_t>(e - b));
  out.StartLine = lineNumber_;
  lineNumber_ += countLineEnds(b, e);
  out.EndLine = lineNumber_;
  out.StartPos = b - base_ + 1;
  out.EndPos = lastCharOf(b, e) - base_ + 1;
  attachComments(out, withComments);
}

inline void Lexer::newWord(token::Token& out, const char* b, const char* e) {
  out.Value.assign(b, static_cast<std::size_t>(e - b));
  out.StartLine = lineNumber_;
  out.EndLine = lineNumber_;
  out.StartPos = b - base_ + 1;
  out.EndPos = lastCharOf(b, e) - base_ + 1;
  attachComments(out, true);
}

inline void Lexer::skipToken(const char* b, const char* e) {
  skipB_ = b;
  skipE_ = e;
  lineNumber_ += countLineEnds(b, e);
}

inline bool Lexer::isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline const char* Lexer::skipSpace(const char* p) {
  const char* b = p;
  int64_t lines = 0;
  for (;; ++p) {
    const char c = *p;
    if (c == ' ' || c == '\t') continue;
    if (c == '\n') {
      ++lines;
    } else if (c == '\r') {
      if (p[1] != '\n') ++lines;
    } else {
      break;
    }
  }
  lineNumber_ += lines;
  skipB_ = b;
  skipE_ = p;
  return p;
}


}  // namespace php::parser
