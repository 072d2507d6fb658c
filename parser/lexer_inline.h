#pragma once
// The token builder, inline: it runs for every token and every skipped text.
#include <cstdint>
#include <cstring>

#include "parser/lexer.h"

namespace php::parser {

// The line ends of [b, e): each line feed, and each carriage return that no
// line feed follows inside the text. Long texts are read sixteen bytes at a
// time.
inline int64_t countLineEnds(const char* b, const char* e) {
  using Bytes = unsigned char __attribute__((vector_size(16)));
  const Bytes lf = {'\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n',
                    '\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n'};
  const Bytes cr = lf + static_cast<unsigned char>('\r' - '\n');
  int64_t n = 0;
  bool anyCr = false;
  const char* p = b;
  while (e - p >= 16) {
    // Up to 255 blocks add their line feeds up in the byte lanes.
    Bytes count = {};
    Bytes crs = {};
    for (int blocks = 0; blocks < 255 && e - p >= 16; ++blocks, p += 16) {
      Bytes x;
      std::memcpy(&x, p, 16);
      count -= reinterpret_cast<Bytes>(x == lf);
      crs |= reinterpret_cast<Bytes>(x == cr);
    }
    for (int i = 0; i < 16; ++i) {
      n += count[i];
      anyCr |= crs[i] != 0;
    }
  }
  for (; p < e; ++p) {
    n += *p == '\n';
    anyCr |= *p == '\r';
  }
  if (anyCr) {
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

// The token's text: a view of the source bytes [b, e).
inline void setText(token::Token& out, const char* b, const char* e) {
  out.View(std::string_view(b, static_cast<std::size_t>(e - b)));
}

inline void Lexer::attachComments(token::Token& out, bool withComments) {
  if (withComments && !comments_.empty()) {
    attachCollected(out);
  } else if (out.Comments() != nullptr) {
    out.AttachComments(nullptr);
  }
}

inline void Lexer::newToken(token::Token& out, const char* b, const char* e, bool withComments) {
  const TokenSpan span = handleNewLine(std::string_view(b, static_cast<std::size_t>(e - b)));
  setText(out, b, e);
  out.StartLine = span.startLine;
  out.EndLine = span.endLine;
  out.StartPos = span.startPos;
  out.EndPos = span.endPos;
  attachComments(out, withComments);
}

inline void Lexer::newWord(token::Token& out, const char* b, const char* e) {
  setText(out, b, e);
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
  constexpr uint64_t kSpaces = (uint64_t{1} << ' ') | (uint64_t{1} << '\t') |
                               (uint64_t{1} << '\n') | (uint64_t{1} << '\r');
  const auto u = static_cast<unsigned char>(c);
  return u <= ' ' && ((uint64_t{1} << u) & kSpaces) != 0;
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
