#include "parser/lexer.h"

#include "parser/lexer_inline.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <streambuf>
#include <string_view>
#include <system_error>
#if defined(__GLIBCXX__)
#include <ext/stdio_sync_filebuf.h>
#endif

#include "comment/doc_comment.h"
#include "comment/plain_comment.h"
#include "parser/tokens.h"

namespace php::parser {

namespace {

// A table of the bytes at which a scan stops to look closer. The NUL byte
// is always in it: the source ends with one, so a scan can run without
// checking its bound at every byte.
using StopSet = std::array<bool, 256>;

constexpr StopSet stopAt(std::string_view bytes) {
  StopSet set{};
  set[0] = true;
  for (char c : bytes) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr StopSet kLineCommentStops = stopAt("\n\r?");
constexpr StopSet kDoubleQuotedStops = stopAt("\"\\${");
constexpr StopSet kBackquotePieceStops = stopAt("`\\${");
constexpr StopSet kHeredocStops = stopAt("\n\r\\${");
constexpr StopSet kNowdocStops = stopAt("\n\r");

inline const char* skipTo(const StopSet& stops, const char* p) {
  while (!stops[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Code points that fall among the token codes would pose as tokens; they
// come out as one code outside the T_ range.
constexpr int32_t kFirstTokenCode = kErrorTokenCode;
constexpr int32_t kLastTokenCode = kLastNamedTokenCode;
constexpr int kMaskedCharacter = kUnknownTokenCode;

}  // namespace

Lexer::Lexer(std::string src, std::string_view fName)
    : Lexer(Source(std::move(src), fName)) {}

Lexer::Lexer(Source src)
    : src_(std::move(src)),
      base_(src_.data()),
      lim_(src_.data() + src_.size()),
      cur_(src_.data() + src_.start()) {
  resetWatch();
}

void Lexer::Error(const std::string& message) {
  if (writeMessages_) std::cerr << message << "\n";
  messages_.push_back(message);
}

void Lexer::attachCollected(token::Token& out) {
  out.AttachComments(comment::MakeList(std::move(comments_)));
  comments_.clear();
}

void Lexer::flushSkipped(token::Token& out) {
  if (skipB_ == nullptr) return;
  // The skipped text's lines are counted already. Of the skipped texts
  // (white space, line comments, opening tags, block comments) only a block
  // comment makes its token without the call's comments.
  lineNumber_ -= lineEndsIn(skipB_, skipE_);
  const bool blockComment = skipE_ - skipB_ >= 2 && skipB_[0] == '/' && skipB_[1] == '*';
  newToken(out, skipB_, skipE_, !blockComment);
}

const char* Lexer::ungetN(const char* tok, const char* e, std::size_t n) const {
  for (; n > 0 && e > tok; --n) e = lastCharStart(tok, e);
  return e;
}

int Lexer::endOfInput(yySymType& lval) {
  flushSkipped(lval.token);
  reportReadError();
  return -1;
}

std::string Lexer::reportReadError() {
  std::string message = src_.takeReadErrorMessage();
  if (!message.empty()) {
    Error(message);
    readErrorMessage_ = message;
  }
  return readErrorMessage_;
}

int Lexer::rawCharacter(yySymType& lval, const char* tok, int& len) {
  int32_t cp;
  len = decodeUtf8(tok, lim_, cp);
  flushSkipped(lval.token);
  raw_ = tok;
  rawLine_ = lineNumber_;
  return cp >= kFirstTokenCode && cp <= kLastTokenCode ? kMaskedCharacter : cp;
}

Lexer::Place Lexer::rawCharacterPlace() const {
  // The call that returned the raw character left the cursor right after
  // it, and every later call that returned a token or a character moved it
  // on. (A call that returns the end of the input may leave it there too:
  // callers tell that by its code.)
  int32_t cp;
  if (raw_ == nullptr || raw_ + decodeUtf8(raw_, lim_, cp) != cur_) return {-1, -1};
  return {rawLine_, raw_ - base_ + 1};
}

Lexer::Place Lexer::endPlace() const {
  return {1 + lineEndsIn(base_, lim_), lim_ - base_ + 1};
}

int64_t Lexer::columnOf(int64_t pos) const {
  const char* at = base_ + (pos - 1);
  const char* lineStart = at;
  while (lineStart > base_ && lineStart[-1] != '\n' && lineStart[-1] != '\r') --lineStart;
  return at - lineStart + 1;
}

void Lexer::afterWatch(int code, const char* cur) {
  const auto offset = static_cast<std::size_t>(cur - base_);
  for (std::string m = src_.takeBomMessage(offset); !m.empty(); m = src_.takeBomMessage(offset)) {
    Error(m);
  }
  if (haltStage_ != 0) {
    static constexpr int kExpected[] = {T_HALT_COMPILER, '(', ')', ';'};
    if (code != kExpected[haltStage_ - 1]) {
      haltStage_ = 0;
    } else if (++haltStage_ == 5) {
      // The rest of the input is data: lexing ends here, and nothing more
      // of it is read (nor reported).
      haltStage_ = 0;
      cur_ = lim_;
      src_.dropBomMessages();
    }
  }
  resetWatch();
}

void Lexer::resetWatch() { watch_ = haltStage_ != 0 ? 0 : src_.nextBom(); }

const char* Lexer::inlineTextEnd(const char* tok) const {
  // Inline text runs up to the next "<?", which opens script code.
  for (const char* p = tok + 1; p < lim_; ++p) {
    p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(lim_ - p)));
    if (p == nullptr) break;
    if (p[1] == '?') return p;
  }
  return lim_;
}

const char* Lexer::lineCommentEnd(const char* p) const {
  // A line comment takes its line end, and stops before a "?>".
  for (;; ++p) {
    p = skipTo(kLineCommentStops, p);
    if (p >= lim_) return lim_;
    switch (*p) {
      case '\n':
        return p + 1;
      case '\r':
        return p + (p[1] == '\n' && p + 1 < lim_ ? 2 : 1);
      case '?':
        if (p[1] == '>') return p;
        break;
      default:  // a NUL inside the comment
        break;
    }
  }
}

const char* Lexer::blockComment(const char* tok) {
  // The "*/" that closes the comment comes after its "/*": its "/" is at the
  // fourth byte or later. A comment that never closes runs to the end.
  const char* end = lim_;
  if (lim_ - tok >= 4) {
    for (const char* p = tok + 3; p < lim_; ++p) {
      p = static_cast<const char*>(std::memchr(p, '/', static_cast<std::size_t>(lim_ - p)));
      if (p == nullptr) break;
      if (p[-1] == '*') {
        end = p + 1;
        break;
      }
    }
  }
  skipToken(tok, end);
  std::string text(tok, end);
  // "/**" opens a documentation comment unless it is the empty "/**/".
  if (text.size() >= 4 && text[2] == '*' && text[3] != '/') {
    phpDocComment = text;
    comments_.push_back(comment::NewDocComment(std::move(text)));
  } else {
    comments_.push_back(comment::NewPlainComment(std::move(text)));
  }
  return end;
}

const char* Lexer::singleQuotedEnd(const char* p) const {
  // A backslash takes the byte after it, whatever it is.
  for (;;) {
    const auto* quote = static_cast<const char*>(std::memchr(p, '\'', static_cast<std::size_t>(lim_ - p)));
    if (quote == nullptr) return nullptr;
    const auto* escape = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(quote - p)));
    if (escape == nullptr) return quote + 1;
    if (lim_ - escape < 2) return nullptr;
    p = escape + 2;
  }
}

Lexer::Quoted Lexer::doubleQuotedScan(const char* p, const char*& end) const {
  for (;;) {
    p = skipTo(kDoubleQuotedStops, p);
    if (p >= lim_) return Quoted::Unterminated;
    switch (*p) {
      case '"':
        end = p + 1;
        return Quoted::Constant;
      case '\\':
        if (lim_ - p < 2) return Quoted::Unterminated;
        p += 2;
        break;
      case '$':
        if (p[1] == '{' || startsName(p + 1)) return Quoted::Interpolated;
        ++p;
        break;
      case '{':
        if (p[1] == '$') return Quoted::Interpolated;
        ++p;
        break;
      default:
        ++p;
        break;
    }
  }
}

Lexer::Piece Lexer::textPiece(const char* tok, int state) const {
  if (state == StartHeredocBody || state == StartNowdocBody) {
    return bodyPiece(tok, state == StartHeredocBody);
  }
  const char closing = state == StartBackquote ? '`' : '"';
  const StopSet& stops = state == StartBackquote ? kBackquotePieceStops : kDoubleQuotedStops;
  // The matched first character is text ("$" and "{" included), or a
  // backslash that takes the byte after it.
  const char* p = tok + (*tok == '\\' && lim_ - tok >= 2 ? 2 : 1);
  for (;;) {
    p = skipTo(stops, p);
    if (p >= lim_) return {lim_, false};
    const char c = *p;
    if (c == closing) return {p, false};
    if (c == '\\') {
      p += lim_ - p >= 2 ? 2 : 1;
    } else if (c == '$') {
      if (p[1] == '{' || startsName(p + 1)) return {p, false};
      ++p;
    } else if (c == '{') {
      if (p[1] == '$') return {p, false};
      ++p;
    } else {
      ++p;
    }
  }
}

Lexer::Piece Lexer::bodyPiece(const char* tok, bool heredoc) const {
  const StopSet& stops = heredoc ? kHeredocStops : kNowdocStops;
  const char* p = tok;
  // A "$" or "{" that the matcher took as the first character is text.
  if (heredoc && (*p == '$' || *p == '{')) ++p;
  for (;;) {
    p = skipTo(stops, p);
    if (p >= lim_) return {lim_, false};
    switch (*p) {
      case '\n':
        ++p;
        if (closingLineAt(p)) return {p, true};
        break;
      case '\r':
        ++p;
        if (p < lim_ && *p == '\n') ++p;
        if (closingLineAt(p)) return {p, true};
        break;
      case '\\':
        // An escape takes the next byte, but a line end stays a line end.
        ++p;
        if (p < lim_ && *p != '\n' && *p != '\r') ++p;
        break;
      case '$':
        if (p[1] == '{' || startsName(p + 1)) return {p, false};
        ++p;
        break;
      case '{':
        if (p[1] == '$') return {p, false};
        ++p;
        break;
      default:
        ++p;
        break;
    }
  }
}

bool Lexer::closingLineAt(const char* p) const {
  // The label, an optional ";", then a line end or the end of the input. A
  // body condition set from outside the lexer has no label and never ends.
  if (labels_.empty()) return false;
  const std::string& label = labels_.back();
  if (static_cast<std::size_t>(lim_ - p) < label.size() ||
      std::memcmp(p, label.data(), label.size()) != 0) {
    return false;
  }
  const char* q = p + label.size();
  if (q < lim_ && *q == ';') ++q;
  return q == lim_ || *q == '\n' || *q == '\r';
}

bool Lexer::startsName(const char* p) const {
  const auto c = static_cast<unsigned char>(*p);
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == 0x7F;
  }
  int32_t cp;
  decodeUtf8(p, lim_, cp);
  const int cls = rune2Class(cp);
  return cls == 128 || cls == 129;
}

const char* Lexer::nameEnd(const char* b, const char* e) const {
  // The matchers let every byte from 0x80 up into a name; the name ends at
  // its first character that is not a letter or a digit.
  for (const char* p = b; p < e;) {
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    int32_t cp;
    const int len = decodeUtf8(p, lim_, cp);
    const int cls = rune2Class(cp);
    if (cls != 128 && cls != 129) return p;
    p += len;
  }
  return e;
}

bool Lexer::heredocOpening(const char* tok, const char* cur) {
  // [bB]? "<<<" blanks, the label (bare, in double quotes or in apostrophes)
  // and a line end. False when the label is not a name after all.
  const char* b = tok + (*tok == 'b' || *tok == 'B' ? 1 : 0) + 3;
  while (*b == ' ' || *b == '\t') ++b;
  const char* e = cur;
  if (e[-1] == '\n') --e;
  if (e[-1] == '\r') --e;
  const bool nowdoc = *b == '\'';
  if (*b == '\'' || *b == '"') {
    ++b;
    --e;
  }
  if (nameEnd(b, e) != e) return false;
  labels_.emplace_back(b, e);
  begin(nowdoc ? StartNowdocBody : StartHeredocBody);
  if (closingLineAt(cur)) begin(StartHeredocEnd);
  return true;
}

int Lexer::integerCode(const char* b, const char* e, unsigned base) {
  // PHP rejects the digits 8 and 9 in an octal number; they count with their
  // own values here, so the kind still follows the number's size.
  constexpr uint64_t kMax = INT64_MAX;
  uint64_t value = 0;
  for (; b < e; ++b) {
    const auto c = static_cast<unsigned char>(*b);
    const unsigned digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    if (value > (kMax - digit) / base) return T_DNUMBER;
    value = value * base + digit;
  }
  return T_LNUMBER;
}

namespace {

// Every read failure's message has one form, "read error: " and what
// failed, so that a tool tells it from the lexer's other messages by its
// text.
std::string ReadError(std::string_view detail) { return std::string("read error: ").append(detail); }
constexpr std::string_view kStreamFailed = "the input stream failed";

// The get area of any stream buffer, read through its protected members: a
// pointer to a member named through a class derived from std::streambuf is
// a pointer to std::streambuf's own member, which applies to every buffer.
struct GetArea : std::streambuf {
  // Appends what `sb` holds buffered to `out` and consumes it, as sgetn
  // would, without calling the buffer's own reads: neither a read that
  // throws nor one that gives less than it promised can lose or withhold
  // what was buffered. False when it holds nothing.
  static bool Take(std::streambuf& sb, std::string& out) {
    constexpr auto kGptr = &GetArea::gptr;
    constexpr auto kEgptr = &GetArea::egptr;
    constexpr auto kGbump = &GetArea::gbump;
    const char* from = (sb.*kGptr)();
    const std::ptrdiff_t held = (sb.*kEgptr)() - from;
    if (from == nullptr || held <= 0) return false;
    const int n = static_cast<int>(std::min<std::ptrdiff_t>(held, std::numeric_limits<int>::max()));
    out.append(from, static_cast<std::size_t>(n));
    (sb.*kGbump)(n);
    return true;
  }
};

// Reads `sb` to its end into `out`: what its get area holds, in bulk; when
// that is empty, one character with sbumpc, which consumes and has a buffer
// with a get area fill it. Every step takes at least one character, and only
// the end of the input (a read giving none) ends the loop: a buffer's own
// estimate of what is left (in_avail) is not trusted, since a file buffer's
// comes from the file's size, which files under /proc report as 0. A read
// that throws leaves everything delivered before it in `out`.
void ReadBuffer(std::streambuf& sb, std::string& out) {
  for (;;) {
    if (GetArea::Take(sb, out)) continue;
    const auto c = sb.sbumpc();
    if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) return;
    out.push_back(std::char_traits<char>::to_char_type(c));
  }
}

// std::cin, synchronised with C's stdio (as it is by default), reads
// through a buffer without a get area that reports a read error as the end
// of the input and leaves the error on the C stream. Such a buffer's stream
// is read directly, in bulk, into `out`, and `error` takes the text of its
// failure. A read that a signal interrupted (EINTR, from a handler
// installed without SA_RESTART) is no failure: its error is cleared and the
// reading goes on, as a file buffer's own reads do. False when `sb` is not
// such a buffer.
bool ReadStdioSynced(std::streambuf& sb, std::string& out, std::string& error) {
#if defined(__GLIBCXX__)
  auto* synced = dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char>*>(&sb);
  if (synced == nullptr) return false;
  std::FILE* file = synced->file();
  // The flags an earlier operation left on the C stream are not this read's
  // (the C++ stream's own state was checked before): both are cleared, so
  // that ferror tells only this read's errors and an end of input met
  // before (a terminal's Ctrl-D, a FIFO whose writer closed, a file read to
  // its end that has grown since) does not hide what the source delivers
  // now. The reading then goes on until a read gives the end; a source
  // truly at its end gives nothing more.
  std::clearerr(file);
  constexpr std::size_t kChunk = std::size_t{1} << 16;
  for (;;) {
    const std::size_t at = out.size();
    out.resize(at + kChunk);
    errno = 0;
    const std::size_t got = std::fread(out.data() + at, 1, kChunk, file);
    const int code = errno;
    out.resize(at + got);
    if (got == kChunk) continue;
    if (!std::ferror(file)) break;
    if (code == EINTR) {
      std::clearerr(file);
      continue;
    }
    error = ReadError(code != 0 ? std::generic_category().message(code) : std::string(kStreamFailed));
    break;
  }
  return true;
#else
  (void)sb, (void)out, (void)error;
  return false;
#endif
}

}  // namespace

std::unique_ptr<Lexer> newLexer(std::istream& src, std::string_view fName) {
  // Read through the stream's buffer, so that a failing read keeps what came
  // before it and its own message. Running out of memory is not a read
  // error: std::bad_alloc goes on to the caller.
  std::string bytes;
  std::string readError;
  std::streambuf* sb = src.rdbuf();
  if (sb == nullptr) {
    readError = ReadError("the input stream has no buffer");
  } else if (src.fail()) {
    readError = ReadError("the input stream is in a failed state");
  }
  if (readError.empty()) {
    try {
      if (!ReadStdioSynced(*sb, bytes, readError)) ReadBuffer(*sb, bytes);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      // The exception's own text says what failed ("basic_filebuf::underflow
      // error reading the file: Is a directory").
      readError = ReadError(*e.what() != '\0' ? std::string_view(e.what()) : kStreamFailed);
    } catch (...) {
      readError = ReadError(kStreamFailed);
    }
  }
  // A buffer that reports its failure on the stream rather than by throwing.
  if (readError.empty() && src.fail()) readError = ReadError(kStreamFailed);
  return std::make_unique<Lexer>(Source(std::move(bytes), fName, std::move(readError)));
}

std::unique_ptr<Lexer> newLexer(std::string src, std::string_view fName) {
  return std::make_unique<Lexer>(std::move(src), fName);
}

std::unique_ptr<Lexer> newLexer(std::string_view src, std::string_view fName) {
  return std::make_unique<Lexer>(std::string(src), fName);
}

std::unique_ptr<Lexer> newLexer(const char* src, std::string_view fName) {
  return std::make_unique<Lexer>(std::string(src), fName);
}

}  // namespace php::parser
