/*
 * Checks the position builders and the lookup of a list's first comments. The builders are driven
 * by a table: each row holds a function that calls one builder on a fresh `Fixture`, and the four
 * numbers it must return. `Grammar` makes lists as the grammar does and `Frozen` turns them into
 * lists held by a node, so that both overloads meet the same expectations. Plain tests after the
 * table cover the equality of built positions and the comment lookup, including its null and empty
 * inputs.
 */
#include "parser/positions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comment/plain_comment.h"
#include "node/identifier.h"
#include "node/stmt/stmt_list.h"

namespace php::parser {
namespace {

using node::NodePtr;
using node::Position;

NodePtr Positioned(int64_t startLine, int64_t endLine, int64_t startPos, int64_t endPos) {
  return node::NewIdentifier("x")->SetPosition(
      node::NewPosition(startLine, endLine, startPos, endPos));
}

// The result is always a present list, so Grammar({}) is empty but not absent. Null handles are
// kept as elements, which the cases with a null first or last element depend on.
GrammarList Grammar(std::vector<NodePtr> nodes) {
  GrammarList list = GrammarList::New();
  for (NodePtr& n : nodes) list->push_back(std::move(n));
  return list;
}

// Two positioned nodes, one without a position, and two tokens, all with
// distinct lines and positions so that a value taken from the wrong source
// shows.
struct Fixture {
  // Members are initialized in the order they are declared, so `a` and `b` must stay above the
  // lists and bracketed values built from them.
  NodePtr a = Positioned(2, 3, 10, 20);
  NodePtr b = Positioned(5, 6, 40, 50);
  NodePtr bare = node::NewIdentifier("bare");
  // End positions are inclusive: the eight bytes of this text run from 1 to 8.
  token::Token t = token::NewToken("function", 1, 1, 1, 8);
  token::Token u = token::NewToken("}\n", 7, 8, 60, 61);
  GrammarList ab = Grammar({a, b});
  GrammarList empty = Grammar({});
  // Default construction gives an absent list, as opposed to `empty`, which is present without
  // elements. `NewOptionalListTokensPosition` treats the two differently.
  GrammarList absent;
  // `a` and no node as grammar values written in brackets (one column
  // wider than `a` on each side).
  NodeValue bracketedA{a, Brackets{2, 3, 9, 21, nullptr}};
  // With no node inside, the expected lines and positions can only come from the brackets.
  NodeValue bracketedNone{nullptr, Brackets{2, 3, 9, 21, nullptr}};
};

// One row of the table. `name` becomes part of the test's name, so it must be unique among the
// rows and hold only letters, digits and underscores, as GoogleTest requires.
struct BuilderCase {
  std::string name;
  // Stored as a function because the rows are created when the tests are registered, while the
  // fixture it reads exists only once a test runs.
  std::function<node::PositionPtr(const Fixture&)> build;
  Position want;  // StartLine, EndLine, StartPos, EndPos
};

// Names the case in the runner's output instead of dumping its bytes.
void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing to its base; it ties the test body below to the table that is instantiated for it.
class PositionBuilders : public ::testing::TestWithParam<BuilderCase> {};

// Runs once for each row, with its own fixture. The null check is an ASSERT because the next line
// dereferences the result and must not be reached without one; a mismatch prints the position that
// was built.
TEST_P(PositionBuilders, TakeStartAndEndFromTheirOwnSources) {
  Fixture f;
  node::PositionPtr got = GetParam().build(f);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, GetParam().want) << got->String();
}

// A list as a node holds it must give the same answers as the grammar's list.
// The lists are kept in nodes that live as long as the test program.
node::NodeList Frozen(const GrammarList& l) {
  // A node's list is a view of storage that the node keeps alive, so the node has to outlive this
  // call. Growth of the vector moves only the handles, not the nodes they refer to.
  static std::vector<node::NodePtr> holders;
  holders.push_back(node::stmt::NewStmtList(l));
  // The cast is unchecked and holds because the last handle is the one just pushed, made by
  // `NewStmtList`.
  return static_cast<const node::stmt::StmtList&>(*holders.back()).Stmts;
}

INSTANTIATE_TEST_SUITE_P(
    AllBuilders, PositionBuilders,
    ::testing::Values(
        BuilderCase{"NodeList", [](const Fixture& f) { return NewNodeListPosition(f.ab); },
                    {2, 6, 10, 50}},
        BuilderCase{"NodeListOfNodeList",
                    [](const Fixture& f) { return NewNodeListPosition(Frozen(f.ab)); },
                    {2, 6, 10, 50}},
        BuilderCase{"NodeListEmpty",
                    [](const Fixture& f) { return NewNodeListPosition(f.empty); },
                    {-1, -1, -1, -1}},
        BuilderCase{"NodeListAbsent",
                    [](const Fixture& f) { return NewNodeListPosition(f.absent); },
                    {-1, -1, -1, -1}},
        // A value written in brackets starts and ends with them, whether it
        // holds a node or not; the same node as a plain node does not.
        BuilderCase{"NodeBracketed",
                    [](const Fixture& f) { return NewNodePosition(f.bracketedA); },
                    {2, 3, 9, 21}},
        BuilderCase{"NodeOfBracketedValuesNode",
                    [](const Fixture& f) { return NewNodePosition(f.bracketedA.Node()); },
                    {2, 3, 10, 20}},
        BuilderCase{"NodesBracketedFirst",
                    [](const Fixture& f) { return NewNodesPosition(f.bracketedA, f.b); },
                    {2, 6, 9, 50}},
        BuilderCase{"TokenNodeBracketedLast",
                    [](const Fixture& f) { return NewTokenNodePosition(f.t, f.bracketedA); },
                    {1, 3, 1, 21}},
        BuilderCase{"TokenNodeBracketedNoNode",
                    [](const Fixture& f) { return NewTokenNodePosition(f.t, f.bracketedNone); },
                    {1, 3, 1, 21}},
        BuilderCase{"NodeTokenBracketedFirst",
                    [](const Fixture& f) { return NewNodeTokenPosition(f.bracketedA, f.u); },
                    {2, 8, 9, 61}},
        BuilderCase{"NodeListFirstWithoutPosition",
                    [](const Fixture& f) {
                      // `a` has a position but is not first, so it must not stand in for `bare`:
                      // the start stays -1 while the end still comes from `b`.
                      return NewNodeListPosition(Grammar({f.bare, f.a, f.b}));
                    },
                    {-1, 6, -1, 50}},
        BuilderCase{"NodeListLastNull",
                    [](const Fixture& f) { return NewNodeListPosition(Grammar({f.a, nullptr})); },
                    {2, -1, 10, -1}},
        BuilderCase{"Node", [](const Fixture& f) { return NewNodePosition(f.a); },
                    {2, 3, 10, 20}},
        BuilderCase{"NodeWithoutPosition",
                    [](const Fixture& f) { return NewNodePosition(f.bare); },
                    {-1, -1, -1, -1}},
        BuilderCase{"NodeNull", [](const Fixture&) { return NewNodePosition(nullptr); },
                    {-1, -1, -1, -1}},
        BuilderCase{"Token", [](const Fixture& f) { return NewTokenPosition(f.u); },
                    {7, 8, 60, 61}},
        BuilderCase{"Tokens", [](const Fixture& f) { return NewTokensPosition(f.t, f.u); },
                    {1, 8, 1, 61}},
        BuilderCase{"TokensReversedAreNotReordered",
                    [](const Fixture& f) { return NewTokensPosition(f.u, f.t); },
                    {7, 1, 60, 8}},
        BuilderCase{"TokenNode", [](const Fixture& f) { return NewTokenNodePosition(f.t, f.b); },
                    {1, 6, 1, 50}},
        BuilderCase{"TokenNodeWithoutPosition",
                    [](const Fixture& f) { return NewTokenNodePosition(f.t, f.bare); },
                    {1, -1, 1, -1}},
        BuilderCase{"NodeToken", [](const Fixture& f) { return NewNodeTokenPosition(f.a, f.u); },
                    {2, 8, 10, 61}},
        BuilderCase{"NodeNullToken",
                    [](const Fixture& f) { return NewNodeTokenPosition(nullptr, f.u); },
                    {-1, 8, -1, 61}},
        BuilderCase{"Nodes", [](const Fixture& f) { return NewNodesPosition(f.a, f.b); },
                    {2, 6, 10, 50}},
        BuilderCase{"NodesEndAbsent",
                    [](const Fixture& f) { return NewNodesPosition(f.a, nullptr); },
                    {2, -1, 10, -1}},
        BuilderCase{"NodesStartWithoutPosition",
                    [](const Fixture& f) { return NewNodesPosition(f.bare, f.b); },
                    {-1, 6, -1, 50}},
        BuilderCase{"NodeListToken",
                    [](const Fixture& f) { return NewNodeListTokenPosition(f.ab, f.u); },
                    {2, 8, 10, 61}},
        BuilderCase{"NodeListTokenOfNodeList",
                    [](const Fixture& f) { return NewNodeListTokenPosition(Frozen(f.ab), f.u); },
                    {2, 8, 10, 61}},
        BuilderCase{"NodeListTokenEmpty",
                    [](const Fixture& f) { return NewNodeListTokenPosition(f.empty, f.u); },
                    {-1, 8, -1, 61}},
        BuilderCase{"TokenNodeList",
                    [](const Fixture& f) { return NewTokenNodeListPosition(f.t, f.ab); },
                    {1, 6, 1, 50}},
        BuilderCase{"TokenNodeListOfNodeList",
                    [](const Fixture& f) { return NewTokenNodeListPosition(f.t, Frozen(f.ab)); },
                    {1, 6, 1, 50}},
        BuilderCase{"TokenNodeListAbsent",
                    [](const Fixture& f) { return NewTokenNodeListPosition(f.t, f.absent); },
                    {1, -1, 1, -1}},
        BuilderCase{"NodeNodeList",
                    [](const Fixture& f) { return NewNodeNodeListPosition(f.a, Grammar({f.b})); },
                    {2, 6, 10, 50}},
        BuilderCase{"NodeNodeListOfNodeList",
                    [](const Fixture& f) {
                      // The grammar list is a temporary; the result stays usable because `Frozen`
                      // holds on to the node made from it.
                      return NewNodeNodeListPosition(f.a, Frozen(Grammar({f.b})));
                    },
                    {2, 6, 10, 50}},
        BuilderCase{"NodeNodeListEmpty",
                    [](const Fixture& f) { return NewNodeNodeListPosition(f.a, f.empty); },
                    {2, -1, 10, -1}},
        BuilderCase{"OptionalListPresent",
                    [](const Fixture& f) { return NewOptionalListTokensPosition(f.ab, f.t, f.u); },
                    {2, 8, 10, 61}},
        BuilderCase{"OptionalListOfNodeList",
                    [](const Fixture& f) {
                      return NewOptionalListTokensPosition(Frozen(f.ab), f.t, f.u);
                    },
                    {2, 8, 10, 61}},
        // A present empty list does not fall back on the token.
        BuilderCase{"OptionalListEmpty",
                    [](const Fixture& f) {
                      return NewOptionalListTokensPosition(f.empty, f.t, f.u);
                    },
                    {-1, 8, -1, 61}},
        BuilderCase{"OptionalListAbsent",
                    [](const Fixture& f) {
                      return NewOptionalListTokensPosition(f.absent, f.t, f.u);
                    },
                    {1, 8, 1, 61}},
        BuilderCase{"OptionalNodeListAbsent",
                    [](const Fixture& f) {
                      // A default NodeList is absent as well, so this overload must fall back on
                      // the token just as the grammar's does.
                      return NewOptionalListTokensPosition(node::NodeList{}, f.t, f.u);
                    },
                    {1, 8, 1, 61}}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

// Compares the handles and then the value behind them, and ends with a plain node, whose span must
// come back unchanged.
TEST(PositionBuildersTest, EveryCallMakesANewPosition) {
  token::Token t = token::NewToken(";", 1, 1, 10, 10);
  node::PositionPtr first = NewTokenPosition(t);
  node::PositionPtr second = NewTokenPosition(t);
  // Positions are values: two calls give two equal ones.
  EXPECT_EQ(first, second);
  // The parentheses keep the commas inside the braces from being read as further macro arguments.
  // A token of one byte starts and ends at the same position, here 10.
  EXPECT_EQ(*first, (Position{1, 1, 10, 10}));
  // A node's position is copied: the built one has the node's value.
  NodePtr n = Positioned(1, 1, 4, 9);
  EXPECT_EQ(NewNodePosition(n), n->Position());
}

// Wraps each text in a plain comment, keeping the order. An empty vector would still give a
// present list.
comment::List Comments(std::vector<std::string> texts) {
  std::vector<comment::CommentPtr> out;
  for (auto& s : texts) out.push_back(std::make_shared<comment::PlainComment>(s));
  return comment::MakeList(std::move(out));
}

// Covers the ways to have no first element, for both kinds of list, and then a list whose only
// element is null. That last list is not empty, so it passes the emptiness check and needs the
// separate check on the element.
TEST(ListGetFirstNodeCommentsTest, AbsentOrEmptyListGivesNone) {
  EXPECT_EQ(ListGetFirstNodeComments(GrammarList{}), nullptr);
  EXPECT_EQ(ListGetFirstNodeComments(Grammar({})), nullptr);
  EXPECT_EQ(ListGetFirstNodeComments(node::NodeList{}), nullptr);
  EXPECT_EQ(ListGetFirstNodeComments(Frozen(Grammar({}))), nullptr);
  EXPECT_EQ(ListGetFirstNodeComments(Grammar({nullptr})), nullptr);
}

// Both elements carry comments, so a result taken from the wrong one, or merged from the two,
// would differ from `firsts`. Both kinds of list are tried with the same nodes.
TEST(ListGetFirstNodeCommentsTest, TakesTheFirstElementsListItself) {
  comment::List firsts = Comments({"/* a */", "/* b */"});
  NodePtr first = node::NewIdentifier("a")->SetComments(firsts);
  NodePtr second = node::NewIdentifier("b")->SetComments(Comments({"/* c */"}));
  EXPECT_EQ(ListGetFirstNodeComments(Grammar({first, second})), firsts);
  EXPECT_EQ(ListGetFirstNodeComments(Frozen(Grammar({first, second}))), firsts);

  // A present empty list stays present.
  comment::List none = comment::MakeList({});
  // The second element has a comment here too: an empty list on the first must not send the lookup
  // further.
  comment::List got = ListGetFirstNodeComments(
      Grammar({node::NewIdentifier("a")->SetComments(none), second}));
  // Stops the test before the next line would dereference an absent list.
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(got->empty());
}

// The second element has comments in both checks, so a lookup that skipped ahead to the first
// commented element would return a list instead of null.
TEST(ListGetFirstNodeCommentsTest, FirstElementWithoutCommentsGivesNone) {
  NodePtr second = node::NewIdentifier("b")->SetComments(Comments({"/* c */"}));
  // Never given comments, and given an absent list: both hold none.
  EXPECT_EQ(ListGetFirstNodeComments(Grammar({node::NewIdentifier("a"), second})), nullptr);
  EXPECT_EQ(ListGetFirstNodeComments(
                Grammar({node::NewIdentifier("a")->SetComments(nullptr), second})),
            nullptr);
}

}  // namespace
}  // namespace php::parser
