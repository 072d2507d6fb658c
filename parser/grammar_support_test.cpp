// The list helpers of the grammar actions inside a running parse.
#include "parser/grammar_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace php::parser {
namespace {

// Inside a parse, a node that a list under construction holds is shared:
// the builders' setters copy it instead of changing the list's element.
TEST(GrammarLists, ElementsAreNotChangedInPlace) {
  auto arena = std::make_shared<node::Arena>();
  node::ArenaScope scope(arena.get());
  const node::PositionPtr p = node::NewPosition(1, 1, 2, 3);
  NodePtr first = NewIdentifier("a"), second = NewIdentifier("b"), alone = NewIdentifier("c");
  GrammarList list = Append(NewGrammarList(first), second);
  for (const NodePtr& n : {first, second}) {
    NodePtr finished = Finish(NodePtr(n), node::EmptyCommentList(), p);
    EXPECT_NE(finished.get(), n.get());
    EXPECT_EQ(finished->Position(), p);
    EXPECT_EQ(n->Position(), nullptr);
    EXPECT_EQ(n->Comments(), nullptr);
  }
  // A node that only the value stack holds takes the change itself.
  const node::Node* raw = alone.get();
  NodePtr finished = Finish(std::move(alone), node::EmptyCommentList(), p);
  EXPECT_EQ(finished.get(), raw);
  EXPECT_EQ(finished->Position(), p);
}

}  // namespace
}  // namespace php::parser
