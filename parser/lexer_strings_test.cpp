// The lexer inside strings: double-quoted and backquoted text with
// interpolation, heredoc and nowdoc bodies and their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/lexer.h"
#include "parser/lexer_test_support.h"
#include "parser/tokens.h"

namespace php::parser {
namespace {

using testing::Case;
using testing::CodeText;
using testing::lexAll;
using testing::placed;
using testing::Placed;

// The cases of this file are read in script code.
void expectCases(const std::vector<Case>& cases) { testing::expectCases(cases, StartCode); }

// String text that stands beside interpolated parts, the text of heredoc and nowdoc bodies, and
// the rest of an unterminated string.
constexpr int kEncapsed = T_ENCAPSED_AND_WHITESPACE;
// A whole literal with nothing to interpolate, its quotes and any b prefix included.
constexpr int kConstant = T_CONSTANT_ENCAPSED_STRING;

// Positions count bytes from 1, and the end position is that of the token's last character, not
// the one after it. The opening tag and its blank fill positions 1 to 3, so the first expected
// token starts at 4.
TEST(LexerStringsTest, PlacesOfStringTokens) {
  struct PlacedCase {
    std::string src;
    // Each entry gives the code, the text, the first and last line, then the first and last
    // position.
    std::vector<Placed> want;
  };
  const std::vector<PlacedCase> cases = {
      {"<? \"test\";", {{kConstant, "\"test\"", 1, 1, 4, 9}, {';', ";", 1, 1, 10, 10}}},
      {"<? \"\n\ttest\n\t\";", {{kConstant, "\"\n\ttest\n\t\"", 1, 3, 4, 13}, {';', ";", 3, 3, 14, 14}}},
      {"<? '$test';", {{kConstant, "'$test'", 1, 1, 4, 10}, {';', ";", 1, 1, 11, 11}}},
      {"<? '\n\t$test\n\t';", {{kConstant, "'\n\t$test\n\t'", 1, 3, 4, 14}, {';', ";", 3, 3, 15, 15}}},
      {"<? \"a $b\";",
       {{'"', "\"", 1, 1, 4, 4}, {kEncapsed, "a ", 1, 1, 5, 6}, {T_VARIABLE, "$b", 1, 1, 7, 8},
        {'"', "\"", 1, 1, 9, 9}, {';', ";", 1, 1, 10, 10}}},
      {"<? \"a\n$b\";",
       {{'"', "\"", 1, 1, 4, 4}, {kEncapsed, "a\n", 1, 2, 5, 6}, {T_VARIABLE, "$b", 2, 2, 7, 8},
        {'"', "\"", 2, 2, 9, 9}, {';', ";", 2, 2, 10, 10}}},
      {"<? <<<CAD\n\thello\nCAD;\n",
       {{T_START_HEREDOC, "<<<CAD\n", 1, 2, 4, 10}, {kEncapsed, "\thello\n", 2, 3, 11, 17},
        {T_END_HEREDOC, "CAD", 3, 3, 18, 20}, {';', ";", 3, 3, 21, 21}}},
      {"<? <<<\"CAD\"\n\thello\nCAD;\n",
       {{T_START_HEREDOC, "<<<\"CAD\"\n", 1, 2, 4, 12}, {kEncapsed, "\thello\n", 2, 3, 13, 19},
        {T_END_HEREDOC, "CAD", 3, 3, 20, 22}, {';', ";", 3, 3, 23, 23}}},
      {"<? <<<'CAD'\n\thello $world\nCAD;\n",
       {{T_START_HEREDOC, "<<<'CAD'\n", 1, 2, 4, 12}, {kEncapsed, "\thello $world\n", 2, 3, 13, 26},
        {T_END_HEREDOC, "CAD", 3, 3, 27, 29}, {';', ";", 3, 3, 30, 30}}},
      {"<? <<<A\r\nx\r\nA;\r\n",
       {{T_START_HEREDOC, "<<<A\r\n", 1, 2, 4, 9}, {kEncapsed, "x\r\n", 2, 3, 10, 12},
        {T_END_HEREDOC, "A", 3, 3, 13, 13}, {';', ";", 3, 3, 14, 14}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("source: " + c.src);
    EXPECT_EQ(placed(c.src), c.want);
  }
}

// A string with no variable in it is one constant token; otherwise it is split into its quotes,
// text and variables. A "$" with no name after it stays text, "{" opens an expression only right
// before "$", and a backslash takes that meaning from either. Only one "->" with a name is
// followed: in "$a->b->c" the second arrow is text again.
TEST(LexerStringsTest, DoubleQuotedInterpolation) {
  // After "${" a name is T_STRING_VARNAME only if "[" or "}" follows it; in "${a + 1}" it is a
  // plain T_STRING. In the case with 'k' the first "}" closes the inner "{" and the second the
  // interpolation, so x is text again. The source with NUL bytes gives its length, 6, as a C
  // string would end at the first NUL. "\xAC" "5" is written in two parts because the escape would
  // otherwise take the 5 as a further hex digit.
  expectCases({
      {"\"$a$\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "$"}, {'"', "\""}}},
      {"\"$a$ b\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "$ b"}, {'"', "\""}}},
      {"\"a $ b\" \"$1\" \"cost: $\"", {{kConstant, "\"a $ b\""}, {kConstant, "\"$1\""}, {kConstant, "\"cost: $\""}}},
      {"\"a\\\"$b\"", {{'"', "\""}, {kEncapsed, "a\\\""}, {T_VARIABLE, "$b"}, {'"', "\""}}},
      {"\"\\$a\" \"\\{$a}\"", {{kConstant, "\"\\$a\""}, {'"', "\""}, {kEncapsed, "\\{"}, {T_VARIABLE, "$a"}, {kEncapsed, "}"}, {'"', "\""}}},
      {"\"$a\\\\\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "\\\\"}, {'"', "\""}}},
      {"\"$a->b->c\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_STRING, "b"}, {kEncapsed, "->c"}, {'"', "\""}}},
      {"\"$a->\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "->"}, {'"', "\""}}},
      {"\"$a-b\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "-b"}, {'"', "\""}}},
      {"\"$a$b\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {T_VARIABLE, "$b"}, {'"', "\""}}},
      {"\"{$a}\"", {{'"', "\""}, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$a"}, {'}', "}"}, {'"', "\""}}},
      {"\"{$a['k']{1}}x\"",
       {{'"', "\""}, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$a"}, {'[', "["}, {kConstant, "'k'"}, {']', "]"},
        {'{', "{"}, {T_LNUMBER, "1"}, {'}', "}"}, {'}', "}"}, {kEncapsed, "x"}, {'"', "\""}}},
      {"\"{ $a}\"", {{'"', "\""}, {kEncapsed, "{ "}, {T_VARIABLE, "$a"}, {kEncapsed, "}"}, {'"', "\""}}},
      {"\"${a}\"", {{'"', "\""}, {T_DOLLAR_OPEN_CURLY_BRACES, "${"}, {T_STRING_VARNAME, "a"}, {'}', "}"}, {'"', "\""}}},
      {"\"${a[1]}\"",
       {{'"', "\""}, {T_DOLLAR_OPEN_CURLY_BRACES, "${"}, {T_STRING_VARNAME, "a"}, {'[', "["}, {T_LNUMBER, "1"},
        {']', "]"}, {'}', "}"}, {'"', "\""}}},
      {"\"${a + 1}\"",
       {{'"', "\""}, {T_DOLLAR_OPEN_CURLY_BRACES, "${"}, {T_STRING, "a"}, {'+', "+"}, {T_LNUMBER, "1"},
        {'}', "}"}, {'"', "\""}}},
      // White space after "${" starts an expression too.
      {"\"${\na}\"", {{'"', "\""}, {T_DOLLAR_OPEN_CURLY_BRACES, "${"}, {T_STRING, "a"}, {'}', "}"}, {'"', "\""}}},
      {"b\"x\" B\"y\"", {{kConstant, "b\"x\""}, {kConstant, "B\"y\""}}},
      {"b\"$x\"", {{'"', "b\""}, {T_VARIABLE, "$x"}, {'"', "\""}}},
      // Non-ASCII text, invalid bytes and NUL are string text.
      {"\"\xC3\xA9$a\"", {{'"', "\""}, {kEncapsed, "\xC3\xA9"}, {T_VARIABLE, "$a"}, {'"', "\""}}},
      {"\"$x price \xE2\x82\xAC" "5\"", {{'"', "\""}, {T_VARIABLE, "$x"}, {kEncapsed, " price \xE2\x82\xAC" "5"}, {'"', "\""}}},
      {"\"price \xE2\x82\xAC" "5 $x\"", {{'"', "\""}, {kEncapsed, "price \xE2\x82\xAC" "5 "}, {T_VARIABLE, "$x"}, {'"', "\""}}},
      {"\"$a\xE2\x82\xAC\xFF\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "\xE2\x82\xAC\xFF"}, {'"', "\""}}},
      {std::string("\"\0$a\0\"", 6), {{'"', "\""}, {kEncapsed, std::string(1, '\0')}, {T_VARIABLE, "$a"}, {kEncapsed, std::string(1, '\0')}, {'"', "\""}}},
      {"\"\xC3\xA9t\xC3\xA9 $\xC3\xA9t\xC3\xA9\"", {{'"', "\""}, {kEncapsed, "\xC3\xA9t\xC3\xA9 "}, {T_VARIABLE, "$\xC3\xA9t\xC3\xA9"}, {'"', "\""}}},
      // An unterminated string is the rest of the input, as text.
      {"\"abc", {{kEncapsed, "\"abc"}}},
      {"\"abc\\", {{kEncapsed, "\"abc\\"}}},
      {"\"$a b", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, " b"}}},
  });
}

// A bare offset has its own rules: a number is T_NUM_STRING as written, whatever its base, where
// the same number inside "{$a[1]}" would be T_LNUMBER. A minus sign is a token of its own, and an
// unquoted name is T_STRING.
TEST(LexerStringsTest, VariableOffsets) {
  // A single quote ends the offset just as white space does, and the "k']" after it is plain text.
  // A double quote does not: it comes out as a raw character, the "]" still closes the offset, and
  // only the last quote ends the string.
  expectCases({
      {"\"$a[0x1A]\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {T_NUM_STRING, "0x1A"}, {']', "]"}, {'"', "\""}}},
      {"\"$a[-1]\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {'-', "-"}, {T_NUM_STRING, "1"}, {']', "]"}, {'"', "\""}}},
      {"\"$a[b]\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {T_STRING, "b"}, {']', "]"}, {'"', "\""}}},
      {"\"$a[$b]\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {T_VARIABLE, "$b"}, {']', "]"}, {'"', "\""}}},
      {"\"$a[0b101]x\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {T_NUM_STRING, "0b101"}, {']', "]"}, {kEncapsed, "x"}, {'"', "\""}}},
      // White space ends the offset: two levels are left at once.
      {"\"$a[ ]\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {kEncapsed, " "}, {kEncapsed, "]"}, {'"', "\""}}},
      {"\"$a['k']\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {kEncapsed, "'"}, {kEncapsed, "k']"}, {'"', "\""}}},
      {"\"$a[\"]\"", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}, {'"', "\""}, {']', "]"}, {'"', "\""}}},
  });
}

// Backquoted text is split even when it holds no variable, so "`ls`" is three tokens and an empty
// pair is two. Double quotes inside are plain text, and a backslash keeps a backquote from
// closing.
TEST(LexerStringsTest, Backquotes) {
  // A cut-off "`ab" still gives its opening backquote as a token, whereas a cut-off double-quoted
  // string without a variable is one text with its quote in it.
  expectCases({
      {"`ls $d`", {{'`', "`"}, {kEncapsed, "ls "}, {T_VARIABLE, "$d"}, {'`', "`"}}},
      {"`ls`", {{'`', "`"}, {kEncapsed, "ls"}, {'`', "`"}}},
      {"``", {{'`', "`"}, {'`', "`"}}},
      // Text cut off by the end of the input keeps what was written.
      {"`ab", {{'`', "`"}, {kEncapsed, "ab"}}},
      {"`a $c d", {{'`', "`"}, {kEncapsed, "a "}, {T_VARIABLE, "$c"}, {kEncapsed, " d"}}},
      {"`a \"b\" \\` {$c}`",
       {{'`', "`"}, {kEncapsed, "a \"b\" \\` "}, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$c"}, {'}', "}"}, {'`', "`"}}},
  });
  // The "{" adds a level, but a backquote replaces the top start condition instead of adding one.
  // The closing backquote must therefore put StartCode back and leave the level of the "{" alone,
  // which makes two levels at the end.
  auto lx = newLexer("<?php { `a $b` ", "test.php");
  lexAll(*lx);
  EXPECT_EQ(lx->stateStack(), (std::vector<int>{StartCode, StartCode}));
}

// The line feed before the closing label is part of the body text, and the one after the opening
// label is part of the start token. A body with no lines therefore gives no text token at all.
TEST(LexerStringsTest, Heredocs) {
  const CodeText start{T_START_HEREDOC, "<<<A\n"};
  // The label alone: neither the line feed before it nor a ";" after it belongs to the token.
  const CodeText end{T_END_HEREDOC, "A"};
  const CodeText semi{';', ";"};
  // "<<<A x" has more than the label on its line, so it is no heredoc and falls apart into "<<",
  // "<" and names. A closing line may hold the label and one ";" but nothing more: "A;;" is body
  // text, and with "A ;" the body never closes. After "{$t}" the text goes on in the middle of a
  // line, so " END;" does not close either, while "{$b}\n" leaves just the line feed as text
  // before the label.
  expectCases({
      {"<<<A\nA;\n", {start, end, semi}},
      {"<<<A\nA\n", {start, end}},
      {"<<<'A'\nA;\n", {{T_START_HEREDOC, "<<<'A'\n"}, end, semi}},
      {"<<<A\nx $b y\nA;\n", {start, {kEncapsed, "x "}, {T_VARIABLE, "$b"}, {kEncapsed, " y\n"}, end, semi}},
      {"<<<A\n{$b}\nA;\n", {start, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$b"}, {'}', "}"}, {kEncapsed, "\n"}, end, semi}},
      {"<<<A\n${b}$c[1]\nA;\n",
       {start, {T_DOLLAR_OPEN_CURLY_BRACES, "${"}, {T_STRING_VARNAME, "b"}, {'}', "}"}, {T_VARIABLE, "$c"},
        {'[', "["}, {T_NUM_STRING, "1"}, {']', "]"}, {kEncapsed, "\n"}, end, semi}},
      {"<<<A\n\\$b\nA;\n", {start, {kEncapsed, "\\$b\n"}, end, semi}},
      {"<<<A\n\"'`\nA;\n", {start, {kEncapsed, "\"'`\n"}, end, semi}},
      {"<<<'A'\n$b {$c} \\\nA;\n", {{T_START_HEREDOC, "<<<'A'\n"}, {kEncapsed, "$b {$c} \\\n"}, end, semi}},
      {"b<<<A\nx\nA;\n", {{T_START_HEREDOC, "b<<<A\n"}, {kEncapsed, "x\n"}, end, semi}},
      {"B<<<A\nx\nA;\n", {{T_START_HEREDOC, "B<<<A\n"}, {kEncapsed, "x\n"}, end, semi}},
      {"<<< \tA\nx\nA;\n", {{T_START_HEREDOC, "<<< \tA\n"}, {kEncapsed, "x\n"}, end, semi}},
      {"<<<A x\n", {{T_SL, "<<"}, {'<', "<"}, {T_STRING, "A"}, {T_STRING, "x"}}},
      {"b<<<A x\n", {{T_STRING, "b"}, {T_SL, "<<"}, {'<', "<"}, {T_STRING, "A"}, {T_STRING, "x"}}},
      // An empty first line is body text, in a heredoc and in a nowdoc.
      {"<<<A\n\nx\nA;\n", {start, {kEncapsed, "\nx\n"}, end, semi}},
      {"<<<'A'\n\nx\nA;\n", {{T_START_HEREDOC, "<<<'A'\n"}, {kEncapsed, "\nx\n"}, end, semi}},
      // The ";" is optional and the input may end after the label.
      {"foo(<<<EOT\nx\nEOT\n);",
       {{T_STRING, "foo"}, {'(', "("}, {T_START_HEREDOC, "<<<EOT\n"}, {kEncapsed, "x\n"}, {T_END_HEREDOC, "EOT"},
        {')', ")"}, semi}},
      {"<<<A\nx\nA;", {start, {kEncapsed, "x\n"}, end, semi}},
      {"<<<A\nx\nA", {start, {kEncapsed, "x\n"}, end}},
      // Only a line that holds the label alone closes the body.
      {"<<<A\n  A;\nA;\n", {start, {kEncapsed, "  A;\n"}, end, semi}},
      {"<<<A\nAB\nA;;\nA;\n", {start, {kEncapsed, "AB\nA;;\n"}, end, semi}},
      {"<<<END\nTotal {$t} END;\nEND;\n",
       {{T_START_HEREDOC, "<<<END\n"}, {kEncapsed, "Total "}, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$t"},
        {'}', "}"}, {kEncapsed, " END;\n"}, {T_END_HEREDOC, "END"}, semi}},
      {"<<<END\n\\$END;\nEND;\n", {{T_START_HEREDOC, "<<<END\n"}, {kEncapsed, "\\$END;\n"}, {T_END_HEREDOC, "END"}, semi}},
      {"<<<A\nxA;\nA;\n", {start, {kEncapsed, "xA;\n"}, end, semi}},
      // A line end after a backslash still ends the line.
      {"<<<A\nx\\\nA;\n", {start, {kEncapsed, "x\\\n"}, end, semi}},
      // Labels compare byte for byte.
      {"<<<\xC3\x89T\xC3\x89\nx\n\xC3\x89T\xC3\x89;\n",
       {{T_START_HEREDOC, "<<<\xC3\x89T\xC3\x89\n"}, {kEncapsed, "x\n"}, {T_END_HEREDOC, "\xC3\x89T\xC3\x89"}, semi}},
      // Any bytes are body text.
      {std::string("<<<A\n\xE2\x82\xAC\0\xFF\nA;\n", 14),
       {start, {kEncapsed, std::string("\xE2\x82\xAC\0\xFF\n", 6)}, end, semi}},
      // A body that never closes runs to the end.
      {"<<<A\nx\n", {start, {kEncapsed, "x\n"}}},
      {"<<<A\nx $b y", {start, {kEncapsed, "x "}, {T_VARIABLE, "$b"}, {kEncapsed, " y"}}},
      {"<<<'A'\nx\nA ;\n", {{T_START_HEREDOC, "<<<'A'\n"}, {kEncapsed, "x\nA ;\n"}}},
  });
}

TEST(LexerStringsTest, EndOfInputInsideAnInterpolation) {
  // The end of the input leaves the start conditions as they are.
  struct StackCase {
    std::string src;
    std::vector<CodeText> want;
    // From the bottom level to the top; the last one is in force.
    std::vector<int> stack;
  };
  // A double quote adds a level above StartCode, while a backquote or heredoc takes its place, so
  // those stacks hold no StartCode. A variable adds StartVarInString, which stays until something
  // after it shows that the variable is over: "$b" at the end of the input leaves it there, but
  // the "->" without a name in the last case has already removed it.
  const std::vector<StackCase> cases = {
      {"\"a $b", {{'"', "\""}, {kEncapsed, "a "}, {T_VARIABLE, "$b"}},
       {StartCode, StartDoubleQuotes, StartVarInString}},
      {"`a $c", {{'`', "`"}, {kEncapsed, "a "}, {T_VARIABLE, "$c"}}, {StartBackquote, StartVarInString}},
      {"<<<A\n$d", {{T_START_HEREDOC, "<<<A\n"}, {T_VARIABLE, "$d"}}, {StartHeredocBody, StartVarInString}},
      {"\"${", {{'"', "\""}, {T_DOLLAR_OPEN_CURLY_BRACES, "${"}}, {StartCode, StartDoubleQuotes, StartVarNameLookup}},
      {"\"$a[", {{'"', "\""}, {T_VARIABLE, "$a"}, {'[', "["}},
       {StartCode, StartDoubleQuotes, StartVarInString, StartVarOffset}},
      {"\"$a->", {{'"', "\""}, {T_VARIABLE, "$a"}, {kEncapsed, "->"}}, {StartCode, StartDoubleQuotes}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("source: " + c.src);
    auto lx = newLexer(c.src, "test.php");
    // Sets the bottom level before the first token is read, as these sources have no opening tag.
    // It replaces the level and adds none, which the expected stacks count on.
    lx->begin(StartCode);
    // This also runs the lexer to the end of the input, so the stack can be checked only after it.
    EXPECT_EQ(testing::codesAndTexts(lexAll(*lx)), c.want);
    EXPECT_EQ(lx->stateStack(), c.stack);
  }
}

// In the second case both labels are A. The first line "A" closes the inner nowdoc, which is
// empty, and the outer body goes on after the "}" until the next line "A" closes it.
TEST(LexerStringsTest, NestedHeredocs) {
  // A heredoc inside an interpolation closes with its own label.
  expectCases({
      {"<<<A\n{$x(<<<B\nb A\nB\n)}\nA\n",
       {{T_START_HEREDOC, "<<<A\n"}, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$x"}, {'(', "("},
        {T_START_HEREDOC, "<<<B\n"}, {kEncapsed, "b A\n"}, {T_END_HEREDOC, "B"}, {')', ")"}, {'}', "}"},
        {kEncapsed, "\n"}, {T_END_HEREDOC, "A"}}},
      {"<<<A\n{$x[<<<'A'\nA\n]}\nA\n",
       {{T_START_HEREDOC, "<<<A\n"}, {T_CURLY_OPEN, "{"}, {T_VARIABLE, "$x"}, {'[', "["},
        {T_START_HEREDOC, "<<<'A'\n"}, {T_END_HEREDOC, "A"}, {']', "]"}, {'}', "}"},
        {kEncapsed, "\n"}, {T_END_HEREDOC, "A"}}},
  });
  // The last "A" follows "} " on its line, so it is body text and the outer heredoc is still open
  // when the input ends.
  auto lx = newLexer("<?php <<<A\n{$x(<<<B\nb\nB\n)} A\n", "test.php");
  lexAll(*lx);
  // The inner label B was dropped when its heredoc closed; only that of the open one is left.
  EXPECT_EQ(lx->heredocLabels(), std::vector<std::string>{"A"});
  // The "}" has removed the level that "{" added, and the body condition stands in the place of
  // StartCode, so one level remains.
  EXPECT_EQ(lx->stateStack(), std::vector<int>{StartHeredocBody});
}

}  // namespace
}  // namespace php::parser
