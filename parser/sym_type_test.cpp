#include "parser/sym_type.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "node/scalar/lnumber.h"

namespace php::parser {
namespace {

using Kind = yySymType::Kind;

token::Token Word(const char* text) { return token::NewToken(text, 1, 1, 1, 1); }

// The rarer members share one place: making one of them the member held
// drops the other, and it starts empty; a member held already keeps its
// value; the common members are not touched.
TEST(SymType, TheRarerMembersShareOnePlace) {
  yySymType s;
  s.token = Word("t");
  s.Become(yySymType::KindOf("str"));
  s.str = "/** doc */";
  s.Become(Kind::kStr);
  EXPECT_EQ(s.str, "/** doc */");
  s.Become(yySymType::KindOf("boolWithToken"));
  EXPECT_FALSE(s.boolWithToken.value);
  s.boolWithToken = BoolWithToken(true, Word("&"));
  s.Become(Kind::kNode);  // common: the marker stays
  EXPECT_TRUE(s.boolWithToken.value);
  EXPECT_EQ(s.boolWithToken.Token().Value, "&");
  EXPECT_EQ(s.token.Value, "t");
  s.Become(Kind::kStr);
  EXPECT_EQ(s.str, "");
}

// What an action reads of $1 survives its switching the slot to the member
// it writes.
TEST(SymType, KeepTakesWhatTheWriteWouldDrop) {
  yySymType s;
  s.Become(Kind::kStr);
  s.str = "/** doc */";
  decltype(auto) doc = yySymType::Keep<Kind::kStr, Kind::kForeachVariable>(s.str);
  static_assert(std::is_same_v<decltype(doc), std::string>);
  s.Become(Kind::kForeachVariable);
  EXPECT_EQ(doc, "/** doc */");
  EXPECT_EQ(s.foreachVariable.node, nullptr);

  s.token = Word("t");
  decltype(auto) t = yySymType::Keep<Kind::kToken, Kind::kStr>(s.token);
  static_assert(std::is_same_v<decltype(t), token::Token&>);  // not shared: read in place
  EXPECT_EQ(&t, &s.token);
}

// Moving a record (as the driver does with a rule's values that span two
// stack segments) carries every member it holds; emptying one drops them.
TEST(SymType, MovesAndResetsCarryEveryMember) {
  yySymType a;
  a.node = node::scalar::NewLnumber("7");
  a.token = Word("x");
  a.Become(Kind::kStr);
  a.str = 's';
  yySymType b(std::move(a));
  EXPECT_NE(b.node.Node(), nullptr);
  EXPECT_EQ(b.token.Value, "x");
  EXPECT_EQ(b.str, "s");

  yySymType c;
  c.Become(Kind::kBoolWithToken);
  c.boolWithToken = BoolWithToken(true, Word("..."));
  c = std::move(b);
  EXPECT_EQ(c.str, "s");
  b.Reset();
  c = std::move(b);  // b holds none of the rarer members now
  c.Become(Kind::kStr);
  EXPECT_EQ(c.str, "");
  EXPECT_EQ(c.node.Node(), nullptr);
  EXPECT_EQ(c.token.Value, "");
}

}  // namespace
}  // namespace php::parser
