/*
 * Checks the node contract on concrete kinds: setters that copy, builder setters that may change a
 * node in place, comment cells, attribute maps and the order of a walk. The setter tests keep the
 * receiver and compare it with the result, so a change leaking into a held node shows up. The walk
 * tests pass a Recorder to Walk and compare its log of calls. No test shares nodes with another.
 */
#include "node/node.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "comment/doc_comment.h"
#include "comment/plain_comment.h"
#include "node/argument.h"
#include "node/identifier.h"
#include "node/nullable.h"
#include "test/support/recorder.h"
#include "node/parameter.h"

namespace php::node {
namespace {

using testsupport::Recorder;

// typeid on a reference to a polymorphic class gives the dynamic type. The text of name() varies
// by compiler, so compare it only with another Kind result.
std::string Kind(const Node& n) { return typeid(n).name(); }

TEST(Position, TextForm) {
  EXPECT_EQ((Position{1, 1, 4, 9}).String(), "Pos{Line: 1-1 Pos: 4-9}");
  // The first dash in "-1--1" separates the two numbers and the second is the minus sign.
  EXPECT_EQ((Position{-1, -1, -1, -1}).String(), "Pos{Line: -1--1 Pos: -1--1}");
}

TEST(NodeContract, FreshNodeHasNoPositionNorComments) {
  NodePtr n = NewParameter(nullptr, NewIdentifier("x"), nullptr, true, false);
  EXPECT_EQ(n->Position(), nullptr);
  EXPECT_EQ(n->Comments(), nullptr);
  auto attrs = n->Attributes();
  ASSERT_TRUE(attrs.has_value());
  // Only the two flags count; child fields do not enter the map.
  EXPECT_EQ(attrs->size(), 2u);
  EXPECT_EQ(std::get<bool>(attrs->at("ByRef")), true);
  EXPECT_EQ(std::get<bool>(attrs->at("Variadic")), false);
}

TEST(NodeContract, SetPositionKeepsTheReferenceAndLeavesTheReceiver) {
  NodePtr n = NewIdentifier("a");
  PositionPtr p = NewPosition(1, 2, 3, 4);
  NodePtr m = n->SetPosition(p);
  EXPECT_EQ(n->Position(), nullptr);
  EXPECT_EQ(m->Position(), p);
  // SetComments has to carry over both the position and the concrete kind.
  NodePtr c = m->SetComments(nullptr);
  EXPECT_EQ(c->Position(), p);
  EXPECT_EQ(Kind(*c), Kind(*n));
  EXPECT_EQ(m->SetPosition(nullptr)->Position(), nullptr);
}

TEST(NodeContract, PositionsOfAnyWidthKeepTheirValue) {
  constexpr int64_t kBig = int64_t{1} << 40;
  // The first two rows fit the inline integers: -1 plus one is 0. The others take the arena path,
  // even the third: INT32_MIN plus one, as unsigned 64-bit, has high bits set, so Narrow is false.
  const Position cases[] = {{1, 2, 3, 4},
                            {-1, -1, -1, -1},
                            {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN},
                            {1, 1, kBig, kBig + 7},
                            {int64_t{INT32_MAX} + 1, kBig, -kBig, -1}};
  for (const Position& p : cases) {
    NodePtr n = NewIdentifier("a")->SetPosition(p);
    ASSERT_NE(n->Position(), nullptr) << p.String();
    EXPECT_EQ(*n->Position(), p);
    // A copy keeps it, and clearing it leaves none.
    EXPECT_EQ(*n->SetComments(nullptr)->Position(), p);
    EXPECT_EQ(n->SetPosition(nullptr)->Position(), nullptr);
    // Bound to a reference, the position read from the temporary that
    // Position() returns stays valid (the sanitizer builds would catch a
    // dangling one).
    const Position& bound = *n->Position();
    EXPECT_EQ(bound, p);
  }
}

TEST(NodeContract, BuilderSettersChangeOnlyUnsharedNodes) {
  PositionPtr p = NewPosition(1, 1, 1, 1);
  // A node that someone else holds is copied, as by SetPosition.
  NodePtr held = NewIdentifier("a");
  // Passing `held` by value makes a second handle, which forces the copy.
  NodePtr moved = WithPosition(held, p);
  EXPECT_EQ(held->Position(), nullptr);
  EXPECT_EQ(moved->Position(), p);
  NodePtr commented = WithComments(held, nullptr);
  EXPECT_EQ(held->Comments(), nullptr);
  ASSERT_NE(commented->Comments(), nullptr);
  // A node held by no one else takes the change itself.
  const Node* raw = nullptr;
  NodePtr fresh = NewIdentifier("b");
  raw = fresh.get();
  // The move matters: if `fresh` kept its handle, the node would count as shared and the address
  // check below would fail.
  NodePtr same = WithComments(WithPosition(std::move(fresh), p), comment::MakeList({}));
  EXPECT_EQ(same.get(), raw);
  EXPECT_EQ(same->Position(), p);
  ASSERT_NE(same->Comments(), nullptr);
  EXPECT_NE(*same->Comments(), nullptr);
}

TEST(NodeContract, CommentCells) {
  NodePtr n = NewIdentifier("a");
  // An absent list still gives a present cell, which holds no list.
  NodePtr absent = n->SetComments(nullptr);
  ASSERT_NE(absent->Comments(), nullptr);
  EXPECT_EQ(*absent->Comments(), nullptr);
  // Two calls with one list make two cells holding that very list.
  comment::List list = comment::MakeList({comment::NewPlainComment("/* a */")});
  NodePtr x = n->SetComments(list);
  NodePtr y = n->SetComments(list);
  // InternComments reuses a cell only within one arena, so equal cells here would mean that the
  // two copies share storage.
  EXPECT_NE(x->Comments(), y->Comments());
  EXPECT_EQ(x->Comments()->get(), list.get());
  EXPECT_EQ(y->Comments()->get(), list.get());
  EXPECT_EQ(n->Comments(), nullptr);
}

TEST(NodeContract, AttributeMaps) {
  // A kind without bool or string fields gives no map at all, not an empty one.
  EXPECT_FALSE(NewNullable(nullptr)->Attributes().has_value());
  NodePtr arg = NewArgument(NewIdentifier("e"), true);
  auto a = arg->Attributes();
  auto b = arg->Attributes();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(std::get<bool>(a->at("Variadic")), true);
  (*a)["Variadic"] = false;  // changing one map touches neither the node nor the other map
  EXPECT_EQ(std::get<bool>(b->at("Variadic")), true);
  EXPECT_EQ(std::get<bool>(arg->Attributes()->at("Variadic")), true);
  auto empty = NewIdentifier("")->Attributes();
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::get<std::string>(empty->at("Value")), "");
}

TEST(Walk, EnterFalseMakesOneCall) {
  Recorder r(false);
  // Walk pushes no frame when EnterNode returns false, so neither a key nor a leave call follows.
  // The temporary handle lives until the end of the statement, which covers the walk.
  NewArgument(NewIdentifier("e"), false)->Walk(r);
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST(Walk, ParameterChildrenInOrderAndAbsentSkipped) {
  Recorder none;
  NewParameter(nullptr, nullptr, nullptr, false, false)->Walk(none);
  // An absent child is skipped before GetChildrenVisitor is asked, so no key is logged.
  EXPECT_EQ(none.calls, (std::vector<std::string>{"enter " + Kind(Parameter{}),
                                                  "leave " + Kind(Parameter{})}));
  Recorder all;
  NewParameter(NewIdentifier("t"), NewIdentifier("v"), NewIdentifier("d"), false, false)->Walk(all);
  std::vector<std::string> keys;
  for (auto& c : all.calls)
    if (c.rfind("key ", 0) == 0) keys.push_back(c);
  EXPECT_EQ(keys, (std::vector<std::string>{"key VariableType", "key Variable", "key DefaultValue"}));
  // Enter and leave for the parameter, then key, enter and leave for each of three children: 2 + 9
  // = 11.
  EXPECT_EQ(all.calls.size(), 2u + 3u * 3u);
}

TEST(Walk, NullChildVisitorSkipsTheChild) {
  class Skipper : public Recorder {
   public:
    Visitor* GetChildrenVisitor(std::string_view key) override {
      // Called only to log the key; its result is dropped.
      Recorder::GetChildrenVisitor(key);
      return nullptr;
    }
  } s;
  NewNullable(NewIdentifier("x"))->Walk(s);
  EXPECT_EQ(s.calls.size(), 3u);  // enter, key, leave
}

}  // namespace
}  // namespace php::node
