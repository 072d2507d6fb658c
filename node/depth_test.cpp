// A tree as deep as its input is long must be walked, rendered, compared and
// destroyed without running out of machine stack.
#include <gtest/gtest.h>

#include "node/identifier.h"
#include "node/nullable.h"
#include "test/support/compare.h"

namespace php::node {
namespace {

NodePtr Chain(int depth) {
  NodePtr n = NewIdentifier("leaf");
  for (int i = 0; i < depth; ++i) n = NewNullable(std::move(n));
  return n;
}

class Counter : public Visitor {
 public:
  bool EnterNode(const Node&) override { return ++entered, true; }
  Visitor* GetChildrenVisitor(std::string_view) override { return this; }
  void LeaveNode(const Node&) override { ++left; }
  long entered = 0, left = 0;
};

TEST(Depth, MillionLevelChain) {
  constexpr int kDepth = 1000000;
  NodePtr a = Chain(kDepth);
  NodePtr b = Chain(kDepth);
  Counter c;
  a->Walk(c);
  EXPECT_EQ(c.entered, kDepth + 1);
  EXPECT_EQ(c.left, kDepth + 1);
  auto lines = testsupport::Render(a);
  EXPECT_GT(lines.size(), static_cast<size_t>(kDepth));
  EXPECT_EQ(testsupport::LineDiff(lines, testsupport::Render(b)), "");
  a.reset();
  b.reset();
}

}  // namespace
}  // namespace php::node
