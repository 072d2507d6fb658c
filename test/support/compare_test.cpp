/*
 * Holds the tree renderer and the line differ to exact strings, so indentation, trailing commas
 * and the order of changed lines are all part of what is checked. The Render tests fix the text of
 * single trees, and the Diff tests compare two trees through their renderings. The LineDiff tests
 * feed plain strings to the differ, with no tree involved.
 */
#include "test/support/compare.h"

#include <gtest/gtest.h>

#include "node/identifier.h"
#include "node/name/name.h"
#include "node/name/name_part.h"
#include "node/nullable.h"
#include "node/scalar/string.h"

namespace php::testsupport {
namespace {

using node::MakeList;
using node::NewPosition;
using node::NodePtr;

TEST(Render, FieldByFieldWithPrivateMembers) {
  // The value carries its own quote characters, so the rendering shows them escaped inside the
  // quotes that it adds itself.
  NodePtr s = node::scalar::NewString("\"a\tb\"")->SetPosition(NewPosition(1, 1, 4, 9));
  EXPECT_EQ(RenderText(s),
            "{\n"
            " position: {\n"
            "  StartLine: 1,\n"
            "  EndLine: 1,\n"
            "  StartPos: 4,\n"
            "  EndPos: 9,\n"
            " },\n"
            " comments: nil,\n"
            " Value: \"\\\"a\\tb\\\"\",\n"
            "}");
  EXPECT_EQ(RenderText(nullptr), "nil");
}

TEST(Render, ListsAbsentAndEmptyAlikeAndAbsentElementsAsNil) {
  EXPECT_EQ(RenderText(node::name::NewName(nullptr)), RenderText(node::name::NewName(MakeList({}))));
  // A null element still takes a line, which keeps a list of one absent element apart from an
  // empty list.
  EXPECT_EQ(RenderText(node::name::NewName(MakeList({nullptr}))),
            "{\n position: nil,\n comments: nil,\n Parts: [\n  nil,\n ],\n}");
}

TEST(Diff, EqualTreesGiveNothing) {
  // Each call builds a separate tree, so the second check below passes by content and not by
  // shared pointers.
  auto build = [] {
    return node::NewNullable(node::name::NewName(MakeList({node::name::NewNamePart("A")})));
  };
  NodePtr a = build();
  EXPECT_EQ(Diff(a, a), "");
  EXPECT_EQ(Diff(a, build()), "");
}

TEST(Diff, AbsentCommentsDifferFromAnEmptyList) {
  NodePtr plain = node::NewIdentifier("x");
  // `plain` keeps its unset comments: the first diff below still shows them as nil.
  NodePtr empty = plain->SetComments(comment::MakeList({}));
  EXPECT_EQ(Diff(plain, empty),
            " {\n"
            "  position: nil,\n"
            "- comments: nil,\n"
            "+ comments: [\n"
            "+ ],\n"
            "  Value: \"x\",\n"
            " }");
  // A cell holding no list renders like an empty list.
  EXPECT_EQ(Diff(empty, plain->SetComments(nullptr)), "");
}

TEST(LineDiff, ExpectedLinesComeFirstWithinARun) {
  using S = std::vector<std::string>;
  // Both removals come before both additions; they are not paired line by line as -b +x -c +y.
  EXPECT_EQ(LineDiff(S{"a", "b", "c", "d"}, S{"a", "x", "y", "d"}), " a\n-b\n-c\n+x\n+y\n d");
  EXPECT_EQ(LineDiff(S{"a"}, S{}), "-a");
  EXPECT_EQ(LineDiff(S{}, S{"a"}), "+a");
  EXPECT_EQ(LineDiff(S{"a", "b"}, S{"a", "b"}), "");
  // Shortest script: one insertion, not a replacement of everything.
  EXPECT_EQ(LineDiff(S{"a", "b", "c"}, S{"a", "b", "x", "c"}), " a\n b\n+x\n c");
  // Keeping a and b as common lines costs two changes, where matching by place would cost six.
  EXPECT_EQ(LineDiff(S{"x", "a", "b"}, S{"a", "b", "y"}), "-x\n a\n b\n+y");
}

}  // namespace
}  // namespace php::testsupport
