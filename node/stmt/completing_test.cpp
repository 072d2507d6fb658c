// The operations that complete a node after it is built: the else-if and
// else branches of both if heads, and the use type of a use clause and of a
// group use. Each gives a new node and leaves the receiver and its lists alone.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "node/identifier.h"
#include "node/stmt/alt_if.h"
#include "node/stmt/group_use.h"
#include "node/stmt/if.h"
#include "node/stmt/use.h"

namespace php::node::stmt {
namespace {

NodePtr X(const char* word) { return NewIdentifier(word); }

template <class K>
const K& As(const NodePtr& n) {
  const Node& node = *n;
  EXPECT_EQ(typeid(node), typeid(K));
  return static_cast<const K&>(*n);
}

std::vector<const Node*> Elements(const NodeList& list) {
  std::vector<const Node*> out;
  if (list) {
    for (const Child& e : *list) out.push_back(e.get());
  }
  return out;
}

template <class Head>
class IfHeads : public ::testing::Test {
 protected:
  // A head as the grammar holds it: with comments and a position.
  NodePtr head = [] {
    NodePtr n = NewIfHead<Head>(X("c"), X("s"));
    return n->SetComments(comment::MakeList({}))->SetPosition(NewPosition(1, 3, 1, 40));
  }();
  const Head& H() const { return As<Head>(head); }
};
using Heads = ::testing::Types<If, AltIf>;
TYPED_TEST_SUITE(IfHeads, Heads);

TYPED_TEST(IfHeads, ElseIfBranchesGoIntoNewListsOnly) {
  NodePtr e1 = X("e1"), e2 = X("e2"), e3 = X("e3");
  NodePtr one = this->H().AddElseIf(e1);
  const auto& first = As<TypeParam>(one);
  EXPECT_EQ(this->H().ElseIf, nullptr);
  EXPECT_EQ(Elements(first.ElseIf), (std::vector<const Node*>{e1.get()}));
  EXPECT_EQ(one->Position(), this->head->Position());
  EXPECT_EQ(one->Comments(), this->head->Comments());
  EXPECT_EQ(first.Cond, this->H().Cond);
  EXPECT_EQ(first.Stmt, this->H().Stmt);

  // Two branches added to one receiver: neither result sees the other's.
  const auto* firstList = first.ElseIf.get();
  NodePtr two = first.AddElseIf(e2);
  NodePtr other = first.AddElseIf(e3);
  EXPECT_EQ(Elements(As<TypeParam>(two).ElseIf), (std::vector<const Node*>{e1.get(), e2.get()}));
  EXPECT_EQ(Elements(As<TypeParam>(other).ElseIf), (std::vector<const Node*>{e1.get(), e3.get()}));
  EXPECT_EQ(first.ElseIf.get(), firstList);
  EXPECT_EQ(Elements(first.ElseIf), (std::vector<const Node*>{e1.get()}));

  // An absent branch adds nothing: the list never holds an absent node.
  EXPECT_EQ(Elements(As<TypeParam>(first.AddElseIf(nullptr)).ElseIf),
            (std::vector<const Node*>{e1.get()}));
  EXPECT_EQ(As<TypeParam>(this->H().AddElseIf(nullptr)).ElseIf, nullptr);
}

TYPED_TEST(IfHeads, ElseBranchIsReplacedInTheCopyOnly) {
  NodePtr withElseIf = this->H().AddElseIf(X("e"));
  NodePtr z1 = X("z1"), z2 = X("z2");
  NodePtr once = As<TypeParam>(withElseIf).SetElse(z1);
  NodePtr twice = As<TypeParam>(once).SetElse(z2);
  EXPECT_EQ(As<TypeParam>(withElseIf).ElseBranch(), nullptr);
  EXPECT_EQ(As<TypeParam>(once).ElseBranch(), z1);
  EXPECT_EQ(As<TypeParam>(twice).ElseBranch(), z2);
  // The else-if list, position and comments carry over, shared.
  EXPECT_EQ(As<TypeParam>(twice).ElseIf, As<TypeParam>(withElseIf).ElseIf);
  EXPECT_EQ(twice->Position(), this->head->Position());
  EXPECT_EQ(twice->Comments(), this->head->Comments());
  // Adding a branch after the else keeps the else.
  EXPECT_EQ(As<TypeParam>(As<TypeParam>(twice).AddElseIf(X("late"))).ElseBranch(), z2);
  EXPECT_EQ(As<TypeParam>(As<TypeParam>(twice).SetElse(nullptr)).ElseBranch(), nullptr);
}

TEST(SetUseType, GroupUseKeepsEverythingElse) {
  NodePtr prefix = X("p");
  ListArg uses = MakeList({X("u")});
  NodePtr group = NewGroupUse(nullptr, prefix, uses)
                      ->SetComments(comment::MakeList({}))
                      ->SetPosition(NewPosition(1, 1, 1, 30));
  NodePtr fn = X("function"), cst = X("const");
  NodePtr typed = As<GroupUse>(group).SetUseType(fn);
  NodePtr other = As<GroupUse>(group).SetUseType(cst);
  EXPECT_EQ(As<GroupUse>(typed).UseType, fn);
  EXPECT_EQ(As<GroupUse>(other).UseType, cst);
  EXPECT_EQ(As<GroupUse>(group).UseType, nullptr);
  EXPECT_EQ(As<GroupUse>(typed).pRefix, prefix);
  EXPECT_EQ(As<GroupUse>(typed).UseList, As<GroupUse>(group).UseList);
  EXPECT_EQ(typed->Position(), group->Position());
  EXPECT_EQ(typed->Comments(), group->Comments());
}

TEST(SetUseType, UseCanBeClearedAndKeepsItsNameAndAlias) {
  NodePtr name = X("n"), alias = X("a");
  NodePtr use = NewUse(X("const"), name, alias)->SetPosition(NewPosition(2, 2, 5, 9));
  NodePtr cleared = As<Use>(use).SetUseType(nullptr);
  EXPECT_EQ(As<Use>(cleared).UseType, nullptr);
  EXPECT_NE(As<Use>(use).UseType, nullptr);
  EXPECT_EQ(As<Use>(cleared).UseName, name);
  EXPECT_EQ(As<Use>(cleared).Alias, alias);
  EXPECT_EQ(cleared->Position(), use->Position());
}

}  // namespace
}  // namespace php::node::stmt
