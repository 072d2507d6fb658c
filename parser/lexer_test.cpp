// The lexer outside strings: inline text and tags, script code, keywords,
// casts, operators, numbers, names, comments, line counting, raw characters
// and the lexer's own messages.
#include "parser/lexer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "comment/doc_comment.h"
#include "comment/plain_comment.h"
#include "parser/lexer_inline.h"
#include "parser/lexer_test_support.h"
#include "parser/tokens.h"

namespace php::parser {
namespace {

using testing::codesAndTexts;
using testing::CodeText;
using testing::expectCases;
using testing::lexAll;
using testing::placed;
using testing::Placed;

// Opening tags give no token of their own, except "<?=", which comes out as T_ECHO, and "?>" comes
// out as ';'. The long tag needs white space after the "php": at the end of the input, "<?php" is
// read as the short tag "<?" followed by the name "php", and "x<?xml y" opens script code in the
// same way.
TEST(LexerTest, InlineTextAndTags) {
  // These sources start in StartInitial, so text before a tag is T_INLINE_HTML; most other tests
  // here start in StartCode and need no opening tag.
  expectCases(
      {
          {"Hello <?php echo 1;", {{T_INLINE_HTML, "Hello "}, {T_ECHO, "echo"}, {T_LNUMBER, "1"}, {';', ";"}}},
          // White space before other text belongs to the inline text.
          {"\n  Hi<?=$a?>\nX",
           {{T_INLINE_HTML, "\n  Hi"}, {T_ECHO, "<?="}, {T_VARIABLE, "$a"}, {';', "?>\n"}, {T_INLINE_HTML, "X"}}},
          // White space alone is inline text too; the one line end right
          // after "?>" belongs to the closing tag.
          {"  \n<?php $a", {{T_INLINE_HTML, "  \n"}, {T_VARIABLE, "$a"}}},
          {"<?php ?>\n \t\n<?php $a ?>  ",
           {{';', "?>\n"}, {T_INLINE_HTML, " \t\n"}, {T_VARIABLE, "$a"}, {';', "?>"}, {T_INLINE_HTML, "  "}}},
          {"<?php ?>\n\n<?php ?>\r\n\r\n", {{';', "?>\n"}, {T_INLINE_HTML, "\n"}, {';', "?>\r\n"}, {T_INLINE_HTML, "\r\n"}}},
          {"<?php ?>\n<?php ?>\r\n", {{';', "?>\n"}, {';', "?>\r\n"}}},
          {"<?php ?>\n\n<p>", {{';', "?>\n"}, {T_INLINE_HTML, "\n<p>"}}},
          {"a<<?", {{T_INLINE_HTML, "a<"}}},
          {"x<?xml y", {{T_INLINE_HTML, "x"}, {T_STRING, "xml"}, {T_STRING, "y"}}},
          {"<?php", {{T_STRING, "php"}}},
          {"<?php ?>text", {{';', "?>"}, {T_INLINE_HTML, "text"}}},
          // Any byte is inline text: class -1 characters, invalid bytes, NUL.
          {"ab\xC2\xA9" "cd<?php ", {{T_INLINE_HTML, "ab\xC2\xA9" "cd"}}},
          {"\xC2\xA9<?php ", {{T_INLINE_HTML, "\xC2\xA9"}}},
          {std::string("a\0b\xFF", 4), {{T_INLINE_HTML, std::string("a\0b\xFF", 4)}}},
          {std::string("\0<?=1", 5), {{T_INLINE_HTML, std::string("\0", 1)}, {T_ECHO, "<?="}, {T_LNUMBER, "1"}}},
      },
      StartInitial);
}

// A Placed value holds the code, the text, the first and last line, and the first and last
// position. Positions are bytes counted from 1, and the end is the last character's own place, not
// the one after it.
TEST(LexerTest, PositionsAndLines) {
  // "Hello " fills bytes 1 to 6 and the skipped "<?php " bytes 7 to 12, so "echo" sits at 13 to
  // 16.
  EXPECT_EQ(placed("Hello <?php echo 1;"),
            (std::vector<Placed>{{T_INLINE_HTML, "Hello ", 1, 1, 1, 6},
                                 {T_ECHO, "echo", 1, 1, 13, 16},
                                 {T_LNUMBER, "1", 1, 1, 18, 18},
                                 {';', ";", 1, 1, 19, 19}}));
  EXPECT_EQ(placed("<?PHP\r\n\n$a ?>\nX"),
            (std::vector<Placed>{{T_VARIABLE, "$a", 3, 3, 9, 10},
                                 {';', "?>\n", 3, 4, 12, 14},
                                 {T_INLINE_HTML, "X", 4, 4, 15, 15}}));
  // The first byte of a name's last character is its end.
  EXPECT_EQ(placed("$caf\xC3\xA9 $b", StartCode),
            (std::vector<Placed>{{T_VARIABLE, "$caf\xC3\xA9", 1, 1, 1, 5}, {T_VARIABLE, "$b", 1, 1, 8, 9}}));
  EXPECT_EQ(placed("\n\r\n<?php $a"),
            (std::vector<Placed>{{T_INLINE_HTML, "\n\r\n", 1, 3, 1, 3}, {T_VARIABLE, "$a", 3, 3, 10, 11}}));
  // A byte-order mark that opens the source is skipped but counted.
  EXPECT_EQ(placed("\xEF\xBB\xBF<?php $a"), (std::vector<Placed>{{T_VARIABLE, "$a", 1, 1, 10, 11}}));
}

TEST(LexerTest, LineEnds) {
  struct LineCase {
    std::string src;
    int64_t startLine, endLine;  // of the last token
  };
  const std::vector<LineCase> cases = {
      {"\n$a", 2, 2},       {"\r$a", 2, 2},       {"\r\n$a", 2, 2},     {"\r\r$a", 3, 3},
      {"\n\r$a", 3, 3},     {"\r\n\r\n$a", 3, 3}, {"'a\r'", 1, 2},      {"'\r\na'", 1, 2},
      {"'\r'", 1, 2},       {"'\n\r\n'", 1, 3},   {"?>\r\n", 1, 2},     {"?>\r", 1, 2},
      {"/*\r\n*/ $a", 2, 2}, {"#\r\n$a", 2, 2},  {"#\r$a", 2, 2},      {"// x\n\n$a", 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("source: " + c.src);
    const auto toks = lexAll(c.src, StartCode);
    // back() on an empty vector is undefined, so the test stops here when no token came out.
    ASSERT_FALSE(toks.empty());
    EXPECT_EQ(toks.back().token.StartLine, c.startLine);
    EXPECT_EQ(toks.back().token.EndLine, c.endLine);
  }
}

// The line counter takes shortcuts by text length (texts under 16 bytes with
// 16 readable bytes, 16-byte blocks): at every length and place, a line
// feed, a lone carriage return and a "\r\n" count as one by one would, and
// what lies after the text, however readable, counts for nothing (a "\r" at
// the text's end is a line end even when a "\n" follows outside it).
TEST(LexerTest, LineEndsAtEveryLengthAndPlace) {
  // The plain reference count to hold the block code against. A "\r" on the last byte counts,
  // since only bytes inside the text may join it to a "\n".
  auto oneByOne = [](const std::string& s) {
    int64_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      n += s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'));
    }
    return n;
  };
  // "\x8a" is the line feed's byte with the high bit set. It is no line end, so it shows that the
  // block comparison looks at all eight bits.
  for (const std::string mark : {"\n", "\r", "\r\n", "\x8a"}) {
    std::vector<std::size_t> sizes;
    // Sizes up to 40 take in texts under one block, whole blocks of 16 and 32 bytes, and blocks
    // followed by tails of various lengths.
    for (std::size_t size = 0; size <= 40; ++size) sizes.push_back(size);
    // Past 255 blocks of 16 bytes, the lanes' counts are summed and restart.
    for (std::size_t size : {4079, 4080, 4081, 4097, 8200}) sizes.push_back(size);
    // 4080 bytes are exactly 255 blocks; 4079 are 254 blocks and a tail of 15, 4081 leave a tail
    // of one byte, and 8200 make 512 blocks, so the lanes are summed three times, with 8 bytes
    // left over. A lane is one byte and holds at most 255, so a text full of line feeds would wrap
    // it to 0 at the 256th block if the sum came later.
    for (std::size_t size : sizes) {
      // The mark must fit whole inside the text. Short texts try each place; long ones step by
      // 1019 to keep the run short, and as 1019 is 11 more than a multiple of 16, the mark moves
      // to another lane at each step: 0, 11, 6, 1 and so on.
      for (std::size_t at = 0; at + mark.size() <= size; at += size <= 40 ? 1 : 1019) {
        // With 'x' around it, only the mark can count. With line feeds around it, the lanes fill
        // up and a "\r" joins the feed after it: size 3 with "\r" at 0 is "\r\n\n", two line ends.
        for (const std::string& s : {std::string(size, 'x').replace(at, mark.size(), mark),
                                     std::string(size, '\n').replace(at, mark.size(), mark)}) {
          // The padding begins with "\n", so a "\r" on the text's last byte has a line feed right
          // after it, outside the text. It is long enough for a 16-byte read from any place in the
          // text.
          const std::string padded = s + "\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
          const char* b = padded.data();
          // Here the readable bytes stop at the text's end, so a short text or a tail under 16
          // bytes has to be counted byte by byte. The second call may read into the padding, and
          // under SSE2 takes the same bytes as one block with the lanes past the end masked out.
          // Both must agree with the reference.
          ASSERT_EQ(countLineEnds(b, b + size, b + size), oneByOne(s)) << ::testing::PrintToString(s);
          ASSERT_EQ(countLineEnds(b, b + size, b + padded.size()), oneByOne(s)) << ::testing::PrintToString(s);
        }
      }
    }
  }
}

// In "(int $x)" the text looks like a cast up to the space, and then '$' comes where a ')' is
// needed. The match falls back to '(' alone, and "int" is read again from byte 2. The positions
// prove that no byte is lost or read twice.
TEST(LexerTest, RollBackKeepsTheShorterMatch) {
  // The matcher reads on while trying the cast and "yield from" patterns.
  EXPECT_EQ(placed("(int $x)", StartCode),
            (std::vector<Placed>{{'(', "(", 1, 1, 1, 1},
                                 {T_STRING, "int", 1, 1, 2, 4},
                                 {T_VARIABLE, "$x", 1, 1, 6, 7},
                                 {')', ")", 1, 1, 8, 8}}));
  // The space after "yield" is read while looking for "from", then given back, so the token still
  // ends at byte 5.
  EXPECT_EQ(placed("yield $x", StartCode),
            (std::vector<Placed>{{T_YIELD, "yield", 1, 1, 1, 5}, {T_VARIABLE, "$x", 1, 1, 7, 8}}));
  EXPECT_EQ(placed("yield\n\tFROM $a", StartCode),
            (std::vector<Placed>{{T_YIELD_FROM, "yield\n\tFROM", 1, 2, 1, 11}, {T_VARIABLE, "$a", 2, 2, 13, 14}}));
}

// Keywords match in any letter case, while the token text keeps the spelling of the source.
TEST(LexerTest, KeywordsInAnyCase) {
  // Two codes are shared: "die" gives T_EXIT like "exit", and "cfunction" gives T_FUNCTION like
  // "function".
  const std::vector<std::pair<std::string, int>> keywords = {
      {"abstract", T_ABSTRACT}, {"array", T_ARRAY}, {"as", T_AS}, {"break", T_BREAK},
      {"callable", T_CALLABLE}, {"case", T_CASE}, {"catch", T_CATCH}, {"class", T_CLASS},
      {"clone", T_CLONE}, {"const", T_CONST}, {"continue", T_CONTINUE}, {"declare", T_DECLARE},
      {"default", T_DEFAULT}, {"do", T_DO}, {"echo", T_ECHO}, {"else", T_ELSE}, {"elseif", T_ELSEIF},
      {"empty", T_EMPTY}, {"enddeclare", T_ENDDECLARE}, {"endfor", T_ENDFOR},
      {"endforeach", T_ENDFOREACH}, {"endif", T_ENDIF}, {"endswitch", T_ENDSWITCH},
      {"endwhile", T_ENDWHILE}, {"eval", T_EVAL}, {"exit", T_EXIT}, {"die", T_EXIT},
      {"extends", T_EXTENDS}, {"final", T_FINAL}, {"finally", T_FINALLY}, {"for", T_FOR},
      {"foreach", T_FOREACH}, {"function", T_FUNCTION}, {"cfunction", T_FUNCTION},
      {"global", T_GLOBAL}, {"goto", T_GOTO}, {"if", T_IF}, {"isset", T_ISSET},
      {"implements", T_IMPLEMENTS}, {"instanceof", T_INSTANCEOF}, {"insteadof", T_INSTEADOF},
      {"interface", T_INTERFACE}, {"list", T_LIST}, {"namespace", T_NAMESPACE},
      {"private", T_PRIVATE}, {"public", T_PUBLIC}, {"print", T_PRINT}, {"protected", T_PROTECTED},
      {"return", T_RETURN}, {"static", T_STATIC}, {"switch", T_SWITCH}, {"throw", T_THROW},
      {"trait", T_TRAIT}, {"try", T_TRY}, {"unset", T_UNSET}, {"use", T_USE}, {"var", T_VAR},
      {"while", T_WHILE}, {"yield", T_YIELD}, {"include", T_INCLUDE},
      {"include_once", T_INCLUDE_ONCE}, {"require", T_REQUIRE}, {"require_once", T_REQUIRE_ONCE},
      {"__class__", T_CLASS_C}, {"__dir__", T_DIR}, {"__file__", T_FILE},
      {"__function__", T_FUNC_C}, {"__line__", T_LINE}, {"__namespace__", T_NS_C},
      {"__method__", T_METHOD_C}, {"__trait__", T_TRAIT_C}, {"__halt_compiler", T_HALT_COMPILER},
      {"new", T_NEW}, {"and", T_LOGICAL_AND}, {"or", T_LOGICAL_OR}, {"xor", T_LOGICAL_XOR},
  };
  for (const auto& [word, code] : keywords) {
    std::string upper = word;
    // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned
    // char first.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string mixed = word;
    // For words that start with an underscore this changes nothing, so their mixed form equals the
    // lower-case one.
    mixed[0] = upper[0];
    for (const auto& w : {word, upper, mixed}) {
      SCOPED_TRACE(w);
      // The space ends the word and is skipped, so the keyword is the only token.
      EXPECT_EQ(codesAndTexts(w + " ", StartCode), (std::vector<CodeText>{{code, w}}));
      // One more letter, digit or underscore makes a plain name.
      for (const char* tail : {"s", "2", "_"}) {
        // The longest match wins: "do2" is one name, not T_DO followed by a number.
        EXPECT_EQ(codesAndTexts(w + tail, StartCode), (std::vector<CodeText>{{T_STRING, w + tail}}));
      }
    }
  }
  // These words have no token code of their own and stay T_STRING; "fromage" shows that "from" is
  // not split off the front of a name.
  expectCases({{"true false null self parent int string fromage",
                {{T_STRING, "true"}, {T_STRING, "false"}, {T_STRING, "null"}, {T_STRING, "self"},
                 {T_STRING, "parent"}, {T_STRING, "int"}, {T_STRING, "string"}, {T_STRING, "fromage"}}}},
              StartCode);
}

// The character that must follow "from" is looked at but not taken: in "yield from(1)" the token
// is "yield from" and '(' comes out next. A letter or digit there makes a longer name, so "yield"
// is returned alone.
TEST(LexerTest, YieldFrom) {
  expectCases(
      {
          {"yield from(1)", {{T_YIELD_FROM, "yield from"}, {'(', "("}, {T_LNUMBER, "1"}, {')', ")"}}},
          {"YIELD  From $a", {{T_YIELD_FROM, "YIELD  From"}, {T_VARIABLE, "$a"}}},
          {"yield fromage", {{T_YIELD, "yield"}, {T_STRING, "fromage"}}},
          {"yield from2", {{T_YIELD, "yield"}, {T_STRING, "from2"}}},
          {"yieldfrom", {{T_STRING, "yieldfrom"}}},
          // The keyword pair needs a character after "from".
          {"yield from", {{T_YIELD, "yield"}, {T_STRING, "from"}}},
      },
      StartCode);
}

// Spaces and tabs inside the parentheses stay in the token's text, and several type words share
// one code, such as real, double and float. The word must match as a whole: "(integers)" falls
// apart into '(', a name and ')'.
TEST(LexerTest, Casts) {
  expectCases(
      {
          {"( int )", {{T_INT_CAST, "( int )"}}},
          {"(\tInteger\t)", {{T_INT_CAST, "(\tInteger\t)"}}},
          {"(Boolean)(bool)", {{T_BOOL_CAST, "(Boolean)"}, {T_BOOL_CAST, "(bool)"}}},
          {"(real)(double)(float)", {{T_DOUBLE_CAST, "(real)"}, {T_DOUBLE_CAST, "(double)"}, {T_DOUBLE_CAST, "(float)"}}},
          {"(string)(binary)(BINARY)",
           {{T_STRING_CAST, "(string)"}, {T_STRING_CAST, "(binary)"}, {T_STRING_CAST, "(BINARY)"}}},
          {"(array)(object)(unset)", {{T_ARRAY_CAST, "(array)"}, {T_OBJECT_CAST, "(object)"}, {T_UNSET_CAST, "(unset)"}}},
          // No line end inside a cast.
          {"(int\n)", {{'(', "("}, {T_STRING, "int"}, {')', ")"}}},
          {"(integers)", {{'(', "("}, {T_STRING, "integers"}, {')', ")"}}},
      },
      StartCode);
}

// The longest operator wins, so "**=" is one token and not "**" and '='. Each source here holds a
// single operator and ends right after it, which also checks that looking ahead copes with the end
// of the input.
TEST(LexerTest, Operators) {
  const std::vector<std::pair<std::string, int>> ops = {
      {"\\", T_NS_SEPARATOR}, {"...", T_ELLIPSIS}, {"::", T_PAAMAYIM_NEKUDOTAYIM},
      {"&&", T_BOOLEAN_AND}, {"||", T_BOOLEAN_OR}, {"&=", T_AND_EQUAL}, {"|=", T_OR_EQUAL},
      {".=", T_CONCAT_EQUAL}, {"*=", T_MUL_EQUAL}, {"**=", T_POW_EQUAL}, {"/=", T_DIV_EQUAL},
      {"+=", T_PLUS_EQUAL}, {"-=", T_MINUS_EQUAL}, {"^=", T_XOR_EQUAL}, {"%=", T_MOD_EQUAL},
      {"--", T_DEC}, {"++", T_INC}, {"=>", T_DOUBLE_ARROW}, {"<=>", T_SPACESHIP},
      {"!=", T_IS_NOT_EQUAL}, {"<>", T_IS_NOT_EQUAL}, {"!==", T_IS_NOT_IDENTICAL},
      {"==", T_IS_EQUAL}, {"===", T_IS_IDENTICAL}, {"<<=", T_SL_EQUAL}, {">>=", T_SR_EQUAL},
      {">=", T_IS_GREATER_OR_EQUAL}, {"<=", T_IS_SMALLER_OR_EQUAL}, {"**", T_POW}, {"<<", T_SL},
      {">>", T_SR}, {"??", T_COALESCE}, {"->", T_OBJECT_OPERATOR},
  };
  for (const auto& [op, code] : ops) {
    SCOPED_TRACE(op);
    EXPECT_EQ(codesAndTexts(op, StartCode), (std::vector<CodeText>{{code, op}}));
  }
  // A one-character token has its own byte as its code and, unlike a raw character, carries that
  // character as its text.
  for (char ch : std::string(";:,.[]()^&+-/*=%!~$<>?|@{}")) {
    const std::string s(1, ch);
    SCOPED_TRACE(s);
    EXPECT_EQ(codesAndTexts(s, StartCode), (std::vector<CodeText>{{static_cast<unsigned char>(ch), s}}));
  }
  // Where a longer operator does not complete, the lexer takes the longest that does: ".." is two
  // dots, and "<<<" with no heredoc label is "<<" and '<'.
  expectCases({{"..", {{'.', "."}, {'.', "."}}},
               {"<<<", {{T_SL, "<<"}, {'<', "<"}}},
               {"$$a", {{'$', "$"}, {T_VARIABLE, "$a"}}}},
              StartCode);
}

// A number ends where its pattern ends, and the rest is lexed afresh. "1e" has no digit for the
// exponent, so it gives 1 and the name "e"; "0b2" has no binary digit after the prefix, so it
// gives 0 and "b2"; "1..2" gives "1." and ".2".
TEST(LexerTest, Numbers) {
  // 63 binary ones are 2^63 - 1, the largest value that fits; a further 1 in front needs 64 bits
  // and gives T_DNUMBER. Octal has the same edge: 21 sevens are 63 one bits and fit, while 1 and
  // 21 zeros are 8^21 = 2^63 and do not. Leading zeros do not bring a number nearer the limit.
  const std::string ones63(63, '1');
  expectCases(
      {
          // An integer is T_LNUMBER while it fits in a signed 64-bit integer,
          // whatever the number of its digits; a leading zero makes it octal.
          {"9223372036854775807", {{T_LNUMBER, "9223372036854775807"}}},
          {"9223372036854775808", {{T_DNUMBER, "9223372036854775808"}}},
          {std::string(19, '9'), {{T_DNUMBER, std::string(19, '9')}}},
          {"1" + std::string(30, '0'), {{T_DNUMBER, "1" + std::string(30, '0')}}},
          {std::string(19, '0') + "1", {{T_LNUMBER, std::string(19, '0') + "1"}}},
          {"0" + std::string(21, '7'), {{T_LNUMBER, "0" + std::string(21, '7')}}},
          {"01" + std::string(21, '0'), {{T_DNUMBER, "01" + std::string(21, '0')}}},
          {"0 00", {{T_LNUMBER, "0"}, {T_LNUMBER, "00"}}},
          {"0x7" + std::string(15, 'F'), {{T_LNUMBER, "0x7" + std::string(15, 'F')}}},
          {"0X8" + std::string(15, '0'), {{T_DNUMBER, "0X8" + std::string(15, '0')}}},
          {"0xa" + std::string(15, '0'), {{T_DNUMBER, "0xa" + std::string(15, '0')}}},
          {"0x" + std::string(19, '0') + "1", {{T_LNUMBER, "0x" + std::string(19, '0') + "1"}}},
          {"0x" + std::string(17, '1'), {{T_DNUMBER, "0x" + std::string(17, '1')}}},
          {"0b" + ones63, {{T_LNUMBER, "0b" + ones63}}},
          {"0B1" + ones63, {{T_DNUMBER, "0B1" + ones63}}},
          {"0b000" + ones63, {{T_LNUMBER, "0b000" + ones63}}},
          {"0b0", {{T_LNUMBER, "0b0"}}},
          {"1e10 .5 1. 1.5E-3 2e+1", {{T_DNUMBER, "1e10"}, {T_DNUMBER, ".5"}, {T_DNUMBER, "1."},
                                       {T_DNUMBER, "1.5E-3"}, {T_DNUMBER, "2e+1"}}},
          {"0777", {{T_LNUMBER, "0777"}}},
          {"1e", {{T_LNUMBER, "1"}, {T_STRING, "e"}}},
          {"1_000", {{T_LNUMBER, "1"}, {T_STRING, "_000"}}},
          {"0x", {{T_LNUMBER, "0"}, {T_STRING, "x"}}},
          {"0b2", {{T_LNUMBER, "0"}, {T_STRING, "b2"}}},
          {"1..2", {{T_DNUMBER, "1."}, {T_DNUMBER, ".2"}}},
      },
      StartCode);
}

// A character that can be in no token comes out raw: the code is its code point, 8364 for the euro
// sign, and the text is empty. An invalid byte gives 65533, which is U+FFFD.
TEST(LexerTest, NamesAndVariables) {
  expectCases(
      {
          {"$caf\xC3\xA9", {{T_VARIABLE, "$caf\xC3\xA9"}}},
          {"$\xD9\xA1", {{T_VARIABLE, "$\xD9\xA1"}}},             // U+0661, a decimal digit
          {"\xC3\xA9t\xC3\xA9", {{T_STRING, "\xC3\xA9t\xC3\xA9"}}},
          {"$_\x7F", {{T_VARIABLE, "$_\x7F"}}},
          // A name ends at its first character that is no letter or digit.
          {"$a\xE2\x82\xAC", {{T_VARIABLE, "$a"}, {8364, ""}}},   // the euro sign
          {"$\xE2\x82\xAC", {{'$', "$"}, {8364, ""}}},
          {"Class\xE2\x82\xAC", {{T_CLASS, "Class"}, {8364, ""}}},
          {"ab\xFF", {{T_STRING, "ab"}, {65533, ""}}},            // an invalid byte
          {"b'x' B'y'", {{T_CONSTANT_ENCAPSED_STRING, "b'x'"}, {T_CONSTANT_ENCAPSED_STRING, "B'y'"}}},
          {"{ { } } }", {{'{', "{"}, {'{', "{"}, {'}', "}"}, {'}', "}"}, {'}', "}"}}},
      },
      StartCode);
  // The third '}' has no partner. It must not remove the last start condition, so one level is
  // left, and that level is StartCode because the opening tag replaced StartInitial.
  auto lx = newLexer("<?php { { } } }", "test.php");
  lexAll(*lx);
  EXPECT_EQ(lx->stateStack(), std::vector<int>{StartCode});
}

// Right after "->" a word is a property name, so "class" gives T_STRING there and not T_CLASS.
// Anything that is no name is lexed as usual script code, as '{', '$b' or a second "->" show.
TEST(LexerTest, PropertyNames) {
  expectCases(
      {
          {"$a->b", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_STRING, "b"}}},
          // White space after "->" is skipped.
          {"$a-> b", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_STRING, "b"}}},
          {"$a->class", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_STRING, "class"}}},
          {"$a->{1}", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {'{', "{"}, {T_LNUMBER, "1"}, {'}', "}"}}},
          {"$a->$b", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_VARIABLE, "$b"}}},
          {"$a->->b", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_OBJECT_OPERATOR, "->"}, {T_STRING, "b"}}},
          {"$a->\xC2\xA9", {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {169, ""}}},
          {std::string("$a->\0", 5), {{T_VARIABLE, "$a"}, {T_OBJECT_OPERATOR, "->"}, {T_BAD_CHARACTER, std::string(1, '\0')}}},
      },
      StartCode);
  EXPECT_EQ(placed("$a->\n  b", StartCode),
            (std::vector<Placed>{{T_VARIABLE, "$a", 1, 1, 1, 2},
                                 {T_OBJECT_OPERATOR, "->", 1, 1, 3, 4},
                                 {T_STRING, "b", 2, 2, 8, 8}}));
}

// A backslash takes the next byte with it, so the last quote of "'abc\'" does not close the
// string. With no closing quote the opening one comes out raw with an empty text, and what follows
// is lexed as code. The prefix of "b'abc" then becomes a plain name.
TEST(LexerTest, SingleQuotedStrings) {
  expectCases(
      {
          {"'$test'", {{T_CONSTANT_ENCAPSED_STRING, "'$test'"}}},
          {"'a\\'b' 'c\\\\'", {{T_CONSTANT_ENCAPSED_STRING, "'a\\'b'"}, {T_CONSTANT_ENCAPSED_STRING, "'c\\\\'"}}},
          // A backslash may stand before any byte, a line end or NUL too.
          {"'a\\\nb'", {{T_CONSTANT_ENCAPSED_STRING, "'a\\\nb'"}}},
          {std::string("'\\\0\0'", 5), {{T_CONSTANT_ENCAPSED_STRING, std::string("'\\\0\0'", 5)}}},
          {"'\xE2\x82\xAC\xFF'", {{T_CONSTANT_ENCAPSED_STRING, "'\xE2\x82\xAC\xFF'"}}},
          // An unterminated string: the quote comes out raw.
          {"'abc", {{'\'', ""}, {T_STRING, "abc"}}},
          {"'abc\\'", {{'\'', ""}, {T_STRING, "abc"}, {T_NS_SEPARATOR, "\\"}, {'\'', ""}}},
          {"b'abc", {{T_STRING, "b"}, {'\'', ""}, {T_STRING, "abc"}}},
      },
      StartCode);
}

TEST(LexerTest, Comments) {
  // Turns a token's comments into texts that show their kind, "doc " or "plain ". Comments() is
  // null for a token without comments, which gives an empty list here.
  auto commentsOf = [](const token::Token& t) {
    std::vector<std::string> out;
    if (t.Comments() == nullptr) return out;
    for (const auto& c : *t.Comments()) {
      const bool doc = dynamic_cast<const comment::DocComment*>(c.get()) != nullptr;
      out.push_back((doc ? "doc " : "plain ") + c->String());
    }
    return out;
  };
  // The outer list has one entry for each token, in order, and an empty entry for a token that no
  // comment precedes.
  struct CommentCase {
    std::string src;
    std::vector<std::vector<std::string>> comments;  // of each token
    std::string doc;                                 // phpDocComment at the end
  };
  const std::vector<CommentCase> cases = {
      {"/* a */ /** b */ $x", {{"plain /* a */", "doc /** b */"}}, "/** b */"},
      {"/**/ $a; /* c */ $b", {{"plain /**/"}, {}, {"plain /* c */"}}, ""},
      {"/***/ $a /*/ x */ $b", {{"doc /***/"}, {"plain /*/ x */"}}, "/***/"},
      {"/** d */ $a /* e */ $b", {{"doc /** d */"}, {"plain /* e */"}}, "/** d */"},
      // Any character is comment text; line comments are not kept.
      {"/* a \xC2\xA9 \xFF */ // b\n# c\n$x", {{"plain /* a \xC2\xA9 \xFF */"}}, ""},
      {std::string("/*\0*/$x", 7), {{"plain " + std::string("/*\0*/", 5)}}, ""},
      // Comments before the opening of a heredoc, a nowdoc, an interpolated
      // string or a backquoted command go with it.
      {"/* c */ <<<A\nA;\n", {{"plain /* c */"}, {}, {}}, ""},
      {"/* c */ <<<'A'\nx\nA;\n", {{"plain /* c */"}, {}, {}, {}}, ""},
      {"/* c */ \"a $b\"", {{"plain /* c */"}, {}, {}, {}}, ""},
      {"/* c */ `a`", {{"plain /* c */"}, {}, {}}, ""},
      // A '}' drops the pending doc comment; the '}' itself keeps it among
      // its comments.
      {"{ /** d */ }", {{}, {"doc /** d */"}}, ""},
      {"{ } /** d */ $a", {{}, {}, {"doc /** d */"}}, "/** d */"},
      // A comment that ends the input goes with the end.
      {"$a /* x", {{}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("source: " + c.src);
    auto lx = newLexer(c.src, "test.php");
    // Replaces the initial start condition before the first Lex call, so the sources need no
    // opening tag.
    lx->begin(StartCode);
    const auto toks = lexAll(*lx);
    // The sizes must match before the loop, which indexes c.comments by token.
    ASSERT_EQ(toks.size(), c.comments.size());
    for (std::size_t i = 0; i < toks.size(); ++i) EXPECT_EQ(commentsOf(toks[i].token), c.comments[i]) << i;
    EXPECT_EQ(lx->phpDocComment, c.doc);
  }
}

// The '?' ends a line comment only with '>' directly after it, so "? >" stays comment text. A line
// feed after "?>" belongs to the closing tag, as it does outside comments.
TEST(LexerTest, LineComments) {
  expectCases(
      {
          // A line comment stops before "?>", which closes the script code.
          {"# a ?> b\n$x", {{';', "?>"}, {T_INLINE_HTML, " b\n$x"}}},
          {"// note ?>\n<p>", {{';', "?>\n"}, {T_INLINE_HTML, "<p>"}}},
          {"// a ? > b\n$x", {{T_VARIABLE, "$x"}}},
          // It ends at the end of the input, a line feed or a carriage return.
          {"// x", {}},
          {"# x", {}},
          {"#a\rb\n$y", {{T_STRING, "b"}, {T_VARIABLE, "$y"}}},
          {"#a\r", {}},
      },
      StartCode);
  const auto toks = lexAll("#a\rb\n$y", StartCode);
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].token.StartLine, 2);
  EXPECT_EQ(toks[1].token.StartLine, 3);
}

// The UTF-8 form of a code point from U+0800 to U+FFFF.
std::string ThreeByteUtf8(int cp) {
  // The code point's 16 bits are split into 4, 6 and 6. U+20AC gives E2 82 AC: 0x20AC >> 12 is 2,
  // the middle six bits are 0x02 and the low six are 0x2C. The range is not checked here, so the
  // caller must keep to it. The casts are needed because braces do not allow narrowing an int to
  // char.
  return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
          static_cast<char>(0x80 | (cp & 0x3F))};
}

// Lex returns token codes and raw code points through the same int. A character whose code point
// lies among the token codes would look like a token, so it is returned as kUnknownTokenCode
// instead. In "\xFF\xC3(" the byte C3 wants a continuation byte that '(' is not, so it counts
// alone as U+FFFD and '(' is still lexed as itself.
TEST(LexerTest, RawCharactersAndBadBytes) {
  expectCases(
      {
          {"\x01\x0B\x1F", {{1, ""}, {11, ""}, {31, ""}}},
          {"\xC2\xA9\xF0\x9F\x98\x80", {{169, ""}, {0x1F600, ""}}},
          {"\xFF\xC3(", {{65533, ""}, {65533, ""}, {'(', "("}}},
          // Code points among the token codes come out as one code; the
          // one past the last is itself.
          {ThreeByteUtf8(kErrorTokenCode) + ThreeByteUtf8(kLastNamedTokenCode) + ThreeByteUtf8(kLastNamedTokenCode + 1),
           {{kUnknownTokenCode, ""}, {kUnknownTokenCode, ""}, {kLastNamedTokenCode + 1, ""}}},
          // A NUL where a token starts is a bad character, not the end.
          {std::string("$a;\0junk", 8), {{T_VARIABLE, "$a"}, {';', ";"}, {T_BAD_CHARACTER, std::string(1, '\0')}, {T_STRING, "junk"}}},
      },
      StartCode);
}

// The end is -1, and Lex may be called again after it with the same result.
TEST(LexerTest, EndOfInput) {
  auto lx = newLexer("", "test.php");
  yySymType lval;
  // A marker value: with nothing to skip in the source, reaching the end must leave the caller's
  // token as it was.
  lval.token.Value = "kept";
  EXPECT_EQ(lx->Lex(lval), -1);
  EXPECT_EQ(lx->Lex(lval), -1);
  EXPECT_EQ(lval.token.Value, "kept");
  // Text skipped before the end leaves its token.
  lx = newLexer("<?php $a /* c */", "test.php");
  EXPECT_EQ(lx->Lex(lval), T_VARIABLE);
  EXPECT_EQ(lx->Lex(lval), -1);
  // Here the comment is skipped on the way to the end, so the token then describes that skipped
  // text. The comment is its value and is not attached to it as a comment.
  EXPECT_EQ(lval.token.Value, "/* c */");
  EXPECT_EQ(lval.token.Comments(), nullptr);
  EXPECT_EQ(lx->Lex(lval), -1);
}

// Once "__halt_compiler", '(', ')' and either ';' or "?>" have come in a row, the input ends, so
// the open quotes in the first case and the "x" after "?>" in the second give no tokens. White
// space between the parts does not break the row, but another token does, as with the 1 in "(1)".
TEST(LexerTest, HaltCompiler) {
  expectCases(
      {
          {"__halt_compiler(); '\" <<<X ?> ",
           {{T_HALT_COMPILER, "__halt_compiler"}, {'(', "("}, {')', ")"}, {';', ";"}}},
          {"__HALT_COMPILER ( ) ?>x", {{T_HALT_COMPILER, "__HALT_COMPILER"}, {'(', "("}, {')', ")"}, {';', "?>"}}},
          // Only the whole sequence ends the input.
          {"__halt_compiler; $a", {{T_HALT_COMPILER, "__halt_compiler"}, {';', ";"}, {T_VARIABLE, "$a"}}},
          {"__halt_compiler(1); $a",
           {{T_HALT_COMPILER, "__halt_compiler"}, {'(', "("}, {T_LNUMBER, "1"}, {')', ")"}, {';', ";"}, {T_VARIABLE, "$a"}}},
      },
      StartCode);
  // Nothing after the end of the script is read: no message for a mark there.
  ::testing::internal::CaptureStderr();
  // The four tokens are the keyword, '(', ')' and ';'. The mark after them gives neither a raw
  // character nor a message.
  EXPECT_EQ(codesAndTexts("__halt_compiler();\xEF\xBB\xBF", StartCode).size(), 4u);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// popState leaves the last level in place, so the stack does not become empty. begin replaces the
// top level, and pushState puts a new one above it; the current state is the top.
TEST(LexerTest, StartConditionStack) {
  auto lx = newLexer("", "test.php");
  lx->popState();
  EXPECT_EQ(lx->stateStack(), std::vector<int>{StartInitial});
  lx->begin(StartBackquote);
  lx->pushState(StartCode);
  EXPECT_EQ(lx->stateStack(), (std::vector<int>{StartBackquote, StartCode}));
  EXPECT_EQ(lx->getCurrentState(), StartCode);
}

// begin takes any number, so it runs outside the death check; only Lex, which has to act on the
// state, stops the process with the message.
TEST(LexerDeathTest, InvalidStartCondition) {
  auto lx = newLexer("x", "test.php");
  lx->begin(11);
  yySymType lval;
  EXPECT_DEATH(lx->Lex(lval), "invalid start condition 11");
}

// ASCII characters are their own class. Other letters share class 128 and other decimal digits
// 129, as U+0661 shows. The rest is -1: symbols, the byte-order mark, surrogates and values above
// U+10FFFF.
TEST(LexerTest, RuneClasses) {
  const std::vector<std::pair<int32_t, int>> cases = {
      {-1, -1},      {0, 0},         {'a', 'a'},    {0x7F, 0x7F},  {0xE9, 128},  {0x3B1, 128},
      {0x4E2D, 128}, {0x661, 129},   {0xFF10, 129}, {0xA9, -1},    {0x20AC, -1}, {0xFFFD, -1},
      {0xFEFF, -1},  {0xD800, -1},   {0x110000, -1}, {0x1D400, 128},
  };
  for (const auto& [r, cls] : cases) EXPECT_EQ(Lexer::rune2Class(r), cls) << r;
}

TEST(LexerTest, Messages) {
  ::testing::internal::CaptureStderr();
  // Error prints its text as given with a line feed added, and puts no file or position before it.
  newLexer("", "test.php")->Error("syntax error: unexpected T_STRING");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "syntax error: unexpected T_STRING\n");

  // A byte-order mark after the start is kept as text, and reported.
  ::testing::internal::CaptureStderr();
  const auto toks = codesAndTexts("<?php\n$a = '\xEF\xBB\xBF';\xEF\xBB\xBF");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "test.php:2:7: unicode (UTF-8) BOM in middle of file\n"
            "test.php:2:12: unicode (UTF-8) BOM in middle of file\n");
  // Inside the quotes the mark is part of the string's text; outside them it is a raw character
  // with its code point U+FEFF.
  EXPECT_EQ(toks, (std::vector<CodeText>{{T_VARIABLE, "$a"}, {'=', "="},
                                         {T_CONSTANT_ENCAPSED_STRING, "'\xEF\xBB\xBF'"}, {';', ";"}, {0xFEFF, ""}}));
}

// A stream that fails after its first bytes.
class FailingBuf : public std::streambuf {
 public:
  // The head must not be empty, because the first underflow returns its first byte.
  explicit FailingBuf(std::string head) : head_(std::move(head)) {}

 protected:
  int_type underflow() override {
    // gptr() is null until setg has run, so the first call hands out the whole head and the next
    // one, made when the head is used up, throws.
    if (gptr() != nullptr) throw std::ios_base::failure("disk on fire");
    // The read area points into head_ itself, so head_ must stay unchanged while the stream is in
    // use.
    setg(head_.data(), head_.data(), head_.data() + head_.size());
    return traits_type::to_int_type(head_[0]);
  }

 private:
  std::string head_;
};

// A lexer built from a stream gives the same tokens as one built from a text.
TEST(LexerTest, ReadsStreams) {
  std::istringstream in("<?php echo $a;");
  auto lx = newLexer(in, "test.php");
  EXPECT_EQ(codesAndTexts(lexAll(*lx)),
            (std::vector<CodeText>{{T_ECHO, "echo"}, {T_VARIABLE, "$a"}, {';', ";"}}));

  FailingBuf buf("<?php\n$a");
  std::istream failing(&buf);
  lx = newLexer(failing, "f.php");
  ::testing::internal::CaptureStderr();
  // What was read before the error is still lexed. The capture starts after newLexer has returned,
  // so the message must come from lexing that reaches the end and not from the reading itself.
  EXPECT_EQ(codesAndTexts(lexAll(*lx)), (std::vector<CodeText>{{T_VARIABLE, "$a"}}));
  // Only the start is compared, since the standard library may add its own text to the message of
  // an ios_base::failure.
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::StartsWith("f.php:2:3: read error: disk on fire"));
}

}  // namespace
}  // namespace php::parser
