// The driver over the generated tables, fed token codes by a stand-in lexer.
#include "parser/driver.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "parser/grammar_tables.h"
#include "parser/tokens.h"

namespace php::parser {
namespace {

// Returns the given codes, then 0; keeps the messages it is given.
class FakeLexer final : public yyLexer {
 public:
  explicit FakeLexer(std::vector<int> codes) : codes_(std::move(codes)) {}
  void Error(const std::string& message) override { messages.push_back(message); }
  int Lex(yySymType& lval) override {
    ++calls;
    int code = calls <= static_cast<int>(codes_.size()) ? codes_[calls - 1] : 0;
    texts_.push_back('t' + std::to_string(calls));
    lval.token.Value = texts_.back();
    return code;
  }
  std::vector<std::string> messages;
  int calls = 0;

 private:
  std::vector<int> codes_;
  std::deque<std::string> texts_;  // the tokens' texts, which they view
};

// The token-name table in the order of the internal numbers.
const char* const kNames[] = {
    "$end", "error", "$unk", "T_INCLUDE", "T_INCLUDE_ONCE", "T_EVAL", "T_REQUIRE", "T_REQUIRE_ONCE", "','",
    "T_LOGICAL_OR", "T_LOGICAL_XOR", "T_LOGICAL_AND", "T_PRINT", "T_YIELD", "T_DOUBLE_ARROW", "T_YIELD_FROM", "'='",
    "T_PLUS_EQUAL", "T_MINUS_EQUAL", "T_MUL_EQUAL", "T_DIV_EQUAL", "T_CONCAT_EQUAL", "T_MOD_EQUAL", "T_AND_EQUAL",
    "T_OR_EQUAL", "T_XOR_EQUAL", "T_SL_EQUAL", "T_SR_EQUAL", "T_POW_EQUAL", "'?'", "':'", "T_COALESCE",
    "T_BOOLEAN_OR", "T_BOOLEAN_AND", "'|'", "'^'", "'&'", "T_IS_EQUAL", "T_IS_NOT_EQUAL", "T_IS_IDENTICAL",
    "T_IS_NOT_IDENTICAL", "T_SPACESHIP", "'<'", "T_IS_SMALLER_OR_EQUAL", "'>'", "T_IS_GREATER_OR_EQUAL", "T_SL",
    "T_SR", "'+'", "'-'", "'.'", "'*'", "'/'", "'%'", "'!'", "T_INSTANCEOF", "'~'", "T_INC", "T_DEC", "T_INT_CAST",
    "T_DOUBLE_CAST", "T_STRING_CAST", "T_ARRAY_CAST", "T_OBJECT_CAST", "T_BOOL_CAST", "T_UNSET_CAST", "'@'",
    "T_POW", "'['", "T_NEW", "T_CLONE", "T_NOELSE", "T_ELSEIF", "T_ELSE", "T_ENDIF", "T_STATIC", "T_ABSTRACT",
    "T_FINAL", "T_PRIVATE", "T_PROTECTED", "T_PUBLIC", "T_EXIT", "T_IF", "T_LNUMBER", "T_DNUMBER", "T_STRING",
    "T_STRING_VARNAME", "T_VARIABLE", "T_NUM_STRING", "T_INLINE_HTML", "T_CHARACTER", "T_BAD_CHARACTER",
    "T_ENCAPSED_AND_WHITESPACE", "T_CONSTANT_ENCAPSED_STRING", "T_ECHO", "T_DO", "T_WHILE", "T_ENDWHILE", "T_FOR",
    "T_ENDFOR", "T_FOREACH", "T_ENDFOREACH", "T_DECLARE", "T_ENDDECLARE", "T_AS", "T_SWITCH", "T_ENDSWITCH",
    "T_CASE", "T_DEFAULT", "T_BREAK", "T_CONTINUE", "T_GOTO", "T_FUNCTION", "T_CONST", "T_RETURN", "T_TRY",
    "T_CATCH", "T_FINALLY", "T_THROW", "T_USE", "T_INSTEADOF", "T_GLOBAL", "T_VAR", "T_UNSET", "T_ISSET",
    "T_EMPTY", "T_HALT_COMPILER", "T_CLASS", "T_TRAIT", "T_INTERFACE", "T_EXTENDS", "T_IMPLEMENTS",
    "T_OBJECT_OPERATOR", "T_LIST", "T_ARRAY", "T_CALLABLE", "T_CLASS_C", "T_TRAIT_C", "T_METHOD_C", "T_FUNC_C",
    "T_LINE", "T_FILE", "T_COMMENT", "T_DOC_COMMENT", "T_OPEN_TAG", "T_OPEN_TAG_WITH_ECHO", "T_CLOSE_TAG",
    "T_WHITESPACE", "T_START_HEREDOC", "T_END_HEREDOC", "T_DOLLAR_OPEN_CURLY_BRACES", "T_CURLY_OPEN",
    "T_PAAMAYIM_NEKUDOTAYIM", "T_NAMESPACE", "T_NS_C", "T_DIR", "T_NS_SEPARATOR", "T_ELLIPSIS", "'\"'", "'`'",
    "'{'", "'}'", "';'", "'('", "')'", "']'", "'$'"};

// kNames has a name for every token of the tables: a test that reads it up
// to the tables' count of tokens checks this first.
testing::AssertionResult NamesCoverTheTokens() {
  if (std::ssize(kNames) == tables::kTokens) return testing::AssertionSuccess();
  const bool more = std::ssize(kNames) > tables::kTokens;
  return testing::AssertionFailure() << "kNames holds " << std::ssize(kNames) << " names and the tables have "
                                     << tables::kTokens << " tokens: "
                                     << (more ? "remove from kNames the name of each token that the grammar no "
                                                "longer declares"
                                              : "put the name of each new token into kNames where the tables "
                                                "number it")
                                     << " (yyTokname gives the new order)";
}

TEST(TokenTable, NamesInInternalOrder) {
  ASSERT_TRUE(NamesCoverTheTokens());
  for (int i = 1; i <= tables::kTokens; ++i) EXPECT_EQ(yyTokname(i), kNames[i - 1]) << i;
  EXPECT_EQ(yyTokname(0), "tok-0");
  EXPECT_EQ(yyTokname(tables::kTokens + 1), "tok-" + std::to_string(tables::kTokens + 1));
  EXPECT_EQ(yyStatname(12), "state-12");
}

TEST(TokenTable, CodeTranslation) {
  ASSERT_TRUE(NamesCoverTheTokens());
  // A T_ code is the one after $unk's plus the place among the T_ names;
  // the last T_ name has the last code.
  int place = 0;
  for (int i = 1; i <= tables::kTokens; ++i) {
    if (std::string(kNames[i - 1]).rfind("T_", 0) == 0) {
      EXPECT_EQ(yyTranslate(kUnknownTokenCode + 1 + place++), i) << kNames[i - 1];
    }
  }
  EXPECT_EQ(kUnknownTokenCode + place, kLastNamedTokenCode);
  for (int i = 1; i <= tables::kTokens; ++i) {
    std::string name = kNames[i - 1];
    if (name.size() == 3 && name[0] == '\'') {
      EXPECT_EQ(yyTranslate(name[1]), i) << name;
    }
  }
  struct {
    int code;
    const char* name;
  } cases[] = {{0, "$end"},
               {-1, "$end"},
               {-100, "$end"},
               {'a', "$unk"},
               {'#', "$unk"},
               {127, "$unk"},
               {128, "$unk"},
               {kErrorTokenCode - 1, "$unk"},
               {kErrorTokenCode, "error"},
               {kUnknownTokenCode, "$unk"},
               {kLastNamedTokenCode + 1, "$unk"},
               {1000000, "$unk"},
               {T_ELLIPSIS, "T_ELLIPSIS"}};
  for (const auto& c : cases) EXPECT_EQ(yyTokname(yyTranslate(c.code)), c.name) << c.code;
  // The driver's own reading of a token translates every code the same way.
  std::vector<int> codes = {-100, 1000000, INT32_MAX, INT32_MIN};
  for (int code = -2; code < kLastNamedTokenCode + 128; ++code) codes.push_back(code);
  FakeLexer lexer(codes);
  yySymType lval;
  for (int code : codes) {
    const yyLexed l = yylex1(lexer, lval);
    ASSERT_EQ(l.code, code);
    ASSERT_EQ(l.token, yyTranslate(code)) << code;
  }
}

struct MessageCase {
  std::vector<int> codes;
  const char* message;  // null: accepted
};

TEST(Driver, MessagesAndResults) {
  const MessageCase cases[] = {
      {{T_ECHO, T_LNUMBER, ';'}, nullptr},
      {{T_ECHO, T_LNUMBER}, "syntax error: unexpected $end, expecting ',' or ';'"},
      {{T_WHILE}, "syntax error: unexpected $end, expecting '('"},
      {{T_CLASS, '{'}, "syntax error: unexpected '{', expecting T_STRING"},
      {{T_NAMESPACE}, "syntax error: unexpected $end, expecting T_STRING or T_NS_SEPARATOR or '{'"},
      {{T_USE}, "syntax error: unexpected $end, expecting T_STRING or T_FUNCTION or T_CONST or T_NS_SEPARATOR"},
      {{T_ECHO, T_LNUMBER, ';', T_ECHO}, "syntax error: unexpected $end"},
      {{T_VARIABLE, '=', ';'}, "syntax error: unexpected ';'"},
      {{T_LNUMBER, T_IS_EQUAL, T_LNUMBER, T_IS_EQUAL}, "syntax error: unexpected T_IS_EQUAL"},
      {{')'}, "syntax error: unexpected ')'"},
      {{T_ECHO, T_LNUMBER, ';', T_ELSE}, "syntax error: unexpected T_ELSE"},
      {{'a'}, "syntax error: unexpected $unk"},
      {{T_VARIABLE, T_OBJECT_OPERATOR, T_WHITESPACE},
       "syntax error: unexpected T_WHITESPACE, expecting T_STRING or T_VARIABLE or '{' or '$'"},
  };
  for (const auto& c : cases) {
    FakeLexer lexer(c.codes);
    auto parser = yyNewParser();
    EXPECT_EQ(parser->Lookahead(), 0);
    int result = parser->Parse(lexer);
    EXPECT_EQ(parser->Lookahead(), -1);
    if (c.message == nullptr) {
      EXPECT_EQ(result, 0);
      EXPECT_TRUE(lexer.messages.empty()) << lexer.messages[0];
      continue;
    }
    EXPECT_EQ(result, 1) << c.message;
    ASSERT_EQ(lexer.messages.size(), 1u) << c.message;
    EXPECT_EQ(lexer.messages[0], c.message);
    // Nothing is read after the unexpected token.
    bool atEnd = std::string(c.message).find("unexpected $end") != std::string::npos;
    EXPECT_EQ(lexer.calls, static_cast<int>(c.codes.size()) + (atEnd ? 1 : 0)) << c.message;
  }
}

TEST(Driver, NonVerboseMessage) {
  FakeLexer lexer({')'});
  ParseContext ctx;
  ctx.errorVerbose = false;
  EXPECT_EQ(yyParse(lexer, ctx), 1);
  EXPECT_EQ(lexer.messages, std::vector<std::string>{"syntax error"});
}

TEST(Driver, DeepNestingGrowsTheStack) {
  for (int depth : {15, 40, 1000, 3000, 12000}) {
    std::vector<int> codes{T_ECHO};
    codes.insert(codes.end(), depth, '(');
    codes.push_back(T_LNUMBER);
    codes.insert(codes.end(), depth, ')');
    codes.push_back(';');
    FakeLexer lexer(codes);
    EXPECT_EQ(yyParse(lexer), 0) << depth;
    EXPECT_TRUE(lexer.messages.empty()) << depth;
  }
}

// The trace of a parse: one line per token read, shift and reduction, and
// one for the end.
std::string TraceText(std::vector<int> codes) {
  FakeLexer lexer(std::move(codes));
  ParseContext ctx;
  ctx.debug = 1;
  testing::internal::CaptureStdout();
  yyParse(lexer, ctx);
  return testing::internal::GetCapturedStdout();
}

// The trace's lines without their states.
std::vector<std::string> Trace(std::vector<int> codes) {
  const std::string out = TraceText(std::move(codes));
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string line = out.substr(start, nl - start);
    lines.push_back(line.substr(line.find(' ') + 1));  // without the state
  }
  return lines;
}

TEST(Driver, ReadsALookaheadOnlyWhereTheStateNeedsOne) {
  // The start state's only action is the empty statement list: it is
  // reduced before anything is read. Once ';' is shifted, the statement is
  // reduced without reading; only the state that continues the list reads
  // the end of the input.
  std::vector<std::string> trace = Trace({T_ECHO, T_LNUMBER, ';'});
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0].rfind("reduces by", 0), 0u) << trace[0];
  EXPECT_EQ(trace[1].rfind("reads", 0), 0u) << trace[1];
  size_t semicolon = 0, end = 0;
  for (size_t i = 0; i < trace.size(); ++i) {
    if (trace[i] == "reads ';'") semicolon = i;
    if (trace[i] == "reads $end") end = i;
  }
  size_t shift = semicolon;
  while (shift < end && trace[shift].rfind("shifts ';'", 0) != 0) ++shift;
  ASSERT_GT(end, shift + 1);
  for (size_t i = shift + 1; i < end; ++i) EXPECT_EQ(trace[i].rfind("reduces by", 0), 0u) << trace[i];
}

TEST(Driver, TraceNamesStatesTokensAndRules) {
  // Each line starts with the state the step is made in; a shift and a
  // reduction end with the state they go to. The trace shows the states
  // that only pass a value on (from scalar_or_constant to full_expr),
  // which the parse without a trace skips. The unexpected token is named
  // where the error shows, after the default reductions before it.
  EXPECT_EQ(TraceText({T_ECHO, T_LNUMBER, ';'}),
            "state-0 reduces by 3 (top_level_stmt_list:) to state-1\n"
            "state-1 reads T_ECHO\n"
            "state-1 shifts T_ECHO to state-39\n"
            "state-39 reads T_LNUMBER\n"
            "state-39 shifts T_LNUMBER to state-33\n"
            "state-33 reduces by 440 (scalar_or_constant: T_LNUMBER) to state-96\n"
            "state-96 reduces by 373 (non_variable_expr: scalar_or_constant) to state-91\n"
            "state-91 reduces by 401 (full_expr: non_variable_expr) to state-166\n"
            "state-166 reads ';'\n"
            "state-166 reduces by 172 (echo_arg: full_expr) to state-167\n"
            "state-167 reduces by 171 (echo_arg_list: echo_arg) to state-168\n"
            "state-168 shifts ';' to state-315\n"
            "state-315 reduces by 142 (plain_stmt: T_ECHO echo_arg_list ';') to state-84\n"
            "state-84 reduces by 4 (top_level_stmt: plain_stmt) to state-82\n"
            "state-82 reduces by 2 (top_level_stmt_list: top_level_stmt_list top_level_stmt) to state-1\n"
            "state-1 reads $end\n"
            "state-1 reduces by 1 (script: top_level_stmt_list) to state-2\n"
            "state-2 accepts\n");
  EXPECT_EQ(TraceText({')'}),
            "state-0 reduces by 3 (top_level_stmt_list:) to state-1\n"
            "state-1 reads ')'\n"
            "state-1 reduces by 1 (script: top_level_stmt_list) to state-2\n"
            "state-2 rejects ')'\n");
}

}  // namespace
}  // namespace php::parser
