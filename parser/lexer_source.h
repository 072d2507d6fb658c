#pragma once
// The source text under the lexer: the whole input held in memory, with the
// byte-order-mark handling and the file:line:column positions of the
// lexer's own messages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace php::parser {

// Decodes the UTF-8 character at p (p < lim) into cp and returns its length
// in bytes. A byte that does not start a valid sequence (overlong forms,
// surrogates and code points above U+10FFFF included) decodes as U+FFFD of
// length 1.
int decodeUtf8(const char* p, const char* lim, int32_t& cp);

// The first byte of the last character of the non-empty text [b, e).
const char* lastCharStart(const char* b, const char* e);

class Source {
 public:
  // `readError` is the text of an error that cut the reading short; empty
  // when the whole input was read.
  Source(std::string bytes, std::string_view fName, std::string readError = {});

  const char* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  // Where lexing starts: after a byte-order mark that opens the input.
  std::size_t start() const { return start_; }

  // "file:line:column" of the byte at `offset`; line and column count from
  // 1, the column in bytes, lines by line feeds. The lines are counted on
  // from the offset of the previous call, so that calls at growing offsets
  // (the messages come in source order) cost the bytes between them.
  std::string positionText(std::size_t offset);

  // The message for the next byte-order mark after the first byte whose
  // first byte lies before `offset`, or an empty text when there is none;
  // each mark is reported once.
  std::string takeBomMessage(std::size_t offset);
  // Offset of the next byte-order mark not yet reported (npos if none).
  std::size_t nextBom() const { return nextBom_; }
  // Reports no more marks.
  void dropBomMessages() { nextBom_ = std::string::npos; }

  // The read error's message, once, when lexing has reached the end of what
  // was read; empty otherwise.
  std::string takeReadErrorMessage();

 private:
  std::string bytes_;
  std::string fName_;
  std::string readError_;
  std::size_t start_ = 0;
  std::size_t nextBom_ = std::string::npos;
  // Where positionText has counted to: the offset, its line and the offset
  // of that line's first byte.
  std::size_t countedTo_ = 0;
  std::size_t countedLine_ = 1;
  std::size_t countedLineStart_ = 0;
};

}  // namespace php::parser
