#pragma once
// The token builder, inline: it runs for every token and every skipped text.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "parser/lexer.h"

namespace php::parser {

// The carriage returns of [b, e) that no line feed follows inside the text.
inline int64_t countLoneCarriageReturns(const char* b, const char* e) {
  int64_t n = 0;
  for (const char* p = b; p < e; ++p) n += *p == '\r' && (p + 1 == e || p[1] != '\n');
  return n;
}

#if defined(__SSE2__)
namespace detail {
// 16 bytes of all ones, then 16 zero bytes: the 16 bytes from 16 - n on
// select the first n lanes of a block.
alignas(16) inline constexpr unsigned char kFirstLanes[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline __m128i firstLanes(std::ptrdiff_t n) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kFirstLanes + 16 - n));
}
inline __m128i load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
// The sum of the byte lanes.
inline int64_t sumLanes(__m128i bytes) {
  const __m128i halves = _mm_sad_epu8(bytes, _mm_setzero_si128());
  return _mm_cvtsi128_si32(halves) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves));
}
}  // namespace detail
#endif

// The line ends of [b, e): each line feed, and each carriage return that no
// line feed follows inside the text. `readable` is the end of the bytes that
// may be read around the text (the source's terminating NUL included), so
// that a text's last block is read whole and only its first lanes count.
// Most texts are shorter than 16 bytes: those take one block, with no loop
// or jump on what they hold. Longer ones are read sixteen bytes at a time.
inline int64_t countLineEnds(const char* b, const char* e, const char* readable) {
#if defined(__SSE2__)
  using detail::firstLanes, detail::load16, detail::sumLanes;
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i one = _mm_set1_epi8(1);
  if (e - b < 16 && readable - b >= 16) {
    const __m128i x = load16(b);
    const __m128i inText = firstLanes(e - b);
    const __m128i lfs = _mm_and_si128(_mm_cmpeq_epi8(x, lf), inText);
    const __m128i crs = _mm_and_si128(_mm_cmpeq_epi8(x, cr), inText);
    // A carriage return counts unless the next lane holds a line feed.
    const __m128i lone = _mm_andnot_si128(_mm_srli_si128(lfs, 1), crs);
    return sumLanes(_mm_and_si128(_mm_or_si128(lfs, lone), one));
  }
  int64_t n = 0;
  __m128i crs = _mm_setzero_si128();
  const char* p = b;
  while (e - p >= 16) {
    // Up to 255 blocks add their line feeds up in the byte lanes.
    __m128i count = _mm_setzero_si128();
    for (int blocks = 0; blocks < 255 && e - p >= 16; ++blocks, p += 16) {
      const __m128i x = load16(p);
      count = _mm_sub_epi8(count, _mm_cmpeq_epi8(x, lf));
      crs = _mm_or_si128(crs, _mm_cmpeq_epi8(x, cr));
    }
    n += sumLanes(count);
  }
  if (p < e && readable - p >= 16) {
    const __m128i x = load16(p);
    const __m128i inText = firstLanes(e - p);
    n += sumLanes(_mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(x, lf), inText), one));
    crs = _mm_or_si128(crs, _mm_and_si128(_mm_cmpeq_epi8(x, cr), inText));
    p = e;
  }
  bool anyCr = _mm_movemask_epi8(crs) != 0;
#else
  (void)readable;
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
#endif
  for (; p < e; ++p) {
    n += *p == '\n';
    anyCr |= *p == '\r';
  }
  return anyCr ? n + countLoneCarriageReturns(b, e) : n;
}

inline int64_t Lexer::lineEndsIn(const char* b, const char* e) const {
  return countLineEnds(b, e, lim_ + 1);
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
  lineNumber_ += lineEndsIn(b, e);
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
  lineNumber_ += lineEndsIn(b, e);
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
