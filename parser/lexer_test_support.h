#pragma once
// Helpers for the lexer's tests: run a lexer to the end and keep what each
// call returned.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/lexer.h"
#include "parser/tokens.h"

namespace php::parser::testing {

// One Lex call: its code and the token it stored (empty when it stored none).
struct Lexed {
  int code = 0;
  bool hasToken = false;
  token::Token token;
};

// Lexes `src` from the start condition `state` until -1 (at most `limit`
// calls).
inline std::vector<Lexed> lexAll(Lexer& lx, std::size_t limit = 10000) {
  std::vector<Lexed> out;
  yySymType lval;
  for (std::size_t i = 0; i < limit; ++i) {
    lval.token = token::Token();
    lval.token.StartLine = -7;  // marks "no token stored"
    Lexed l;
    l.code = lx.Lex(lval);
    if (l.code == -1) break;
    l.hasToken = lval.token.StartLine != -7;
    l.token = lval.token;
    l.token.Own(lval.token.Value);  // kept past the lexer, which holds the text it views
    out.push_back(std::move(l));
  }
  return out;
}

inline std::vector<Lexed> lexAll(std::string_view src, int state = StartInitial) {
  auto lx = newLexer(src, "test.php");
  lx->begin(state);
  return lexAll(*lx);
}

// Codes and texts; a call that stored no token shows an empty text.
using CodeText = std::pair<int, std::string>;

inline std::vector<CodeText> codesAndTexts(const std::vector<Lexed>& lexed) {
  std::vector<CodeText> out;
  for (const auto& l : lexed) out.emplace_back(l.code, l.hasToken ? std::string(l.token.Value) : "");
  return out;
}

inline std::vector<CodeText> codesAndTexts(std::string_view src, int state = StartInitial) {
  return codesAndTexts(lexAll(src, state));
}

// A source and the codes and texts that lexing it from a start condition
// gives.
struct Case {
  std::string src;
  std::vector<CodeText> want;
};

inline void expectCases(const std::vector<Case>& cases, int state) {
  for (const auto& c : cases) {
    SCOPED_TRACE("source: " + c.src);
    EXPECT_EQ(codesAndTexts(c.src, state), c.want);
  }
}

// A token with its place: code, text, lines and positions.
struct Placed {
  int code;
  std::string text;
  int64_t startLine, endLine, startPos, endPos;
  bool operator==(const Placed&) const = default;
};

inline void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{" << p.code << ", \"" << p.text << "\", lines " << p.startLine << "-" << p.endLine
      << ", pos " << p.startPos << "-" << p.endPos << "}";
}

inline std::vector<Placed> placed(std::string_view src, int state = StartInitial) {
  std::vector<Placed> out;
  for (const auto& l : lexAll(src, state)) {
    const auto& t = l.token;
    out.push_back({l.code, std::string(t.Value), t.StartLine, t.EndLine, t.StartPos, t.EndPos});
  }
  return out;
}

}  // namespace php::parser::testing
