/*
 * Holds the input in memory and turns byte offsets into the places shown in messages. The
 * constructor skips an opening byte-order mark and looks up the next one. The two take methods
 * hand out each message once and share positionText's running line count. The free functions
 * decode UTF-8, and lastCharStart relies on decodeUtf8 to judge whether the last bytes form one
 * character.
 */
#include "parser/lexer_source.h"

#include <algorithm>

namespace php::parser {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

int decodeUtf8(const char* p, const char* lim, int32_t& cp) {
  const auto* s = reinterpret_cast<const unsigned char*>(p);
  const std::ptrdiff_t avail = lim - p;
  const unsigned char b0 = s[0];
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  cp = 0xFFFD;
  int len;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 1;
  }
  if (avail < len || s[1] < lo || s[1] > hi) return 1;
  for (int i = 2; i < len; ++i) {
    if (!isContinuation(s[i])) return 1;
  }
  // The mask keeps the lead byte's payload bits, 0x0F for length 3: E2 82 AC gives 0x2, then 0x82,
  // then 0x20AC.
  int32_t v = b0 & (0x7F >> len);
  for (int i = 1; i < len; ++i) v = (v << 6) | (s[i] & 0x3F);
  cp = v;
  return len;
}

const char* lastCharStart(const char* b, const char* e) {
  const char* last = e - 1;
  if (!isContinuation(static_cast<unsigned char>(*last))) return last;
  // No sequence is longer than four bytes, so the search stops at e - 4. If the lead byte's
  // sequence does not end exactly at e, the last byte counts as a character of its own.
  for (const char* q = last - 1; q >= b && q >= e - 4; --q) {
    if (isContinuation(static_cast<unsigned char>(*q))) continue;
    int32_t cp;
    return decodeUtf8(q, e, cp) == e - q ? q : last;
  }
  return last;
}

Source::Source(std::string bytes, std::string_view fName, std::string readError)
    : bytes_(std::move(bytes)),
      fName_(fName),
      readError_(std::move(readError)) {
  if (std::string_view(bytes_).substr(0, kBom.size()) == kBom) start_ = kBom.size();
  // Searching from 1 keeps an opening mark out of the messages.
  nextBom_ = std::string_view(bytes_).find(kBom, 1);
}

std::string Source::positionText(std::size_t offset) {
  offset = std::min(offset, bytes_.size());
  // The count only runs forward, so a smaller offset starts again from the first byte.
  if (offset < countedTo_) {
    countedTo_ = 0;
    countedLine_ = 1;
    countedLineStart_ = 0;
  }
  const std::string_view counted = std::string_view(bytes_).substr(countedTo_, offset - countedTo_);
  countedLine_ += static_cast<std::size_t>(std::count(counted.begin(), counted.end(), '\n'));
  // For "a\nbc" and offset 3 the line starts at 2, which gives 2:2.
  if (const std::size_t nl = counted.rfind('\n'); nl != std::string_view::npos) {
    countedLineStart_ = countedTo_ + nl + 1;
  }
  countedTo_ = offset;
  const std::size_t column = offset - countedLineStart_ + 1;
  std::string text = fName_.empty() ? std::string() : fName_ + ":";
  return text + std::to_string(countedLine_) + ":" + std::to_string(column);
}

std::string Source::takeBomMessage(std::size_t offset) {
  if (nextBom_ == std::string::npos || nextBom_ >= offset) return {};
  std::string message = positionText(nextBom_) + ": unicode (UTF-8) BOM in middle of file";
  nextBom_ = std::string_view(bytes_).find(kBom, nextBom_ + kBom.size());
  return message;
}

std::string Source::takeReadErrorMessage() {
  if (readError_.empty()) return {};
  std::string message = positionText(bytes_.size()) + ": " + readError_;
  readError_.clear();
  return message;
}

}  // namespace php::parser
