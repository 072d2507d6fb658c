// The lexer over every PHP file of the WordPress package: each token is the
// source bytes at its place, tokens follow one another without overlap and
// with the right lines, nothing comes out that no rule took, and each file
// ends outside any string.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "parser/lexer.h"
#include "test/support/corpus.h"
#include "parser/tokens.h"

namespace php::parser {
namespace {

// Whether Lex returned a token of its own rather than a raw character. Raw
// characters never take a T_ code; a one-character token holds its
// character (a closing tag and a prefixed quote are the only longer ones).
bool isToken(int code, std::string_view value) {
  if (code > kUnknownTokenCode && code <= kLastNamedTokenCode) return true;
  if (code <= 0 || code >= 128) return false;
  if (value.size() == 1) return value[0] == static_cast<char>(code);
  if (code == ';') return value.rfind("?>", 0) == 0;
  return code == '"' && (value == "b\"" || value == "B\"");
}

// The line of the byte at `offset`, counting line feeds, and carriage returns
// that no line feed follows.
class LineTable {
 public:
  explicit LineTable(std::string_view src) : src_(src) {}
  int64_t lineAt(std::size_t offset) {
    for (; at_ < offset; ++at_) {
      if (src_[at_] == '\n' || (src_[at_] == '\r' && (at_ + 1 >= src_.size() || src_[at_ + 1] != '\n'))) ++line_;
    }
    return line_;
  }

 private:
  std::string_view src_;
  std::size_t at_ = 0;
  int64_t line_ = 1;
};

// The first fault in the token stream of one file, or an empty text.
std::string checkFile(const corpus::File& f) {
  auto lx = newLexer(std::string_view(f.bytes), f.path);
  LineTable lines(f.bytes);
  yySymType lval;
  std::size_t prevEnd = 0;  // byte offset after the previous token
  for (int n = 0;; ++n) {
    lval.token = token::Token();
    const int code = lx->Lex(lval);
    if (code == -1) break;
    const token::Token& t = lval.token;
    std::ostringstream where;
    where << f.path << ": token " << n << " (code " << code << ", text \"" << t.Value << "\", line "
          << t.StartLine << ", pos " << t.StartPos << "-" << t.EndPos << "): ";
    if (code == T_BAD_CHARACTER) return where.str() + "a bad character";
    if (!isToken(code, t.Value)) return where.str() + "a raw character";
    const auto start = static_cast<std::size_t>(t.StartPos - 1);
    if (t.Value.empty() || start < prevEnd || start + t.Value.size() > f.bytes.size()) {
      return where.str() + "empty, overlapping or out of the source";
    }
    if (std::string_view(f.bytes).substr(start, t.Value.size()) != t.Value) {
      return where.str() + "not the source bytes at its position";
    }
    const auto end = static_cast<std::size_t>(t.EndPos - 1);
    if (end < start || end >= start + t.Value.size() || end + 4 < start + t.Value.size()) {
      return where.str() + "its end is not its last character";
    }
    if (t.StartLine != lines.lineAt(start) || t.EndLine != lines.lineAt(start + t.Value.size())) {
      return where.str() + "wrong lines";
    }
    prevEnd = start + t.Value.size();
  }
  const auto& stack = lx->stateStack();
  if (stack.size() != 1 || (stack[0] != StartInitial && stack[0] != StartCode)) {
    return f.path + ": ends with start condition " + std::to_string(stack.back()) + " and " +
           std::to_string(stack.size()) + " levels";
  }
  return {};
}

TEST(LexerCorpusTest, EveryWordPressFile) {
  const auto files = corpus::load(corpus::kWordPressDir);
  if (files.empty()) GTEST_SKIP() << corpus::kWordPressDir << " is missing (Debian package wordpress)";
  EXPECT_GT(files.size(), 500u);
  for (const auto& f : files) {
    const std::string fault = checkFile(f);
    ASSERT_TRUE(fault.empty()) << fault;
  }
}

}  // namespace
}  // namespace php::parser
