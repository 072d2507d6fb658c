/*
 * Checks that tokens own their text and share their comment lists, and that comments return their
 * text unchanged.
 */
#include "token/token.h"

#include <gtest/gtest.h>

#include <string>

#include "comment/doc_comment.h"
#include "comment/plain_comment.h"

namespace php::token {
namespace {

TEST(Token, CopiesItsBytesAndStartsWithoutComments) {
  std::string bytes = "$abc";
  Token t = NewToken(bytes, 1, 2, 3, 6);
  // Had the token kept a view of the caller's buffer, its value would now read "xabc".
  bytes[0] = 'x';
  EXPECT_EQ(t.Value, "$abc");
  EXPECT_EQ(t.String(), t.GetValue());
  EXPECT_EQ(t.GetStartLine(), 1);
  EXPECT_EQ(t.GetEndLine(), 2);
  EXPECT_EQ(t.StartPos, 3);
  EXPECT_EQ(t.EndPos, 6);
  EXPECT_EQ(t.Comments(), nullptr);
  EXPECT_EQ(NewToken("", 1, 1, 1, 1).Value, "");
}

TEST(Token, SetCommentsSharesTheListAndLeavesTheReceiver) {
  Token t = NewToken("echo", 1, 1, 1, 4);
  comment::List list = comment::MakeList({comment::NewDocComment("/** d */")});
  Token u = t.SetComments(list);
  EXPECT_EQ(t.Comments(), nullptr);
  // Comparing pointers shows that the list is shared; equal contents alone would also fit a copy.
  EXPECT_EQ(u.Comments().get(), list.get());
  EXPECT_EQ(u.Value, t.Value);
  EXPECT_EQ(u.StartLine, t.StartLine);
  EXPECT_EQ(u.EndPos, t.EndPos);
}

TEST(Comment, StringIsTheTextAsGiven) {
  EXPECT_EQ(comment::NewPlainComment("/* a\n b */")->String(), "/* a\n b */");
  // The carriage return must survive: line ends are not normalised.
  EXPECT_EQ(comment::NewDocComment("/**\r\n*/")->String(), "/**\r\n*/");
}

}  // namespace
}  // namespace php::token
