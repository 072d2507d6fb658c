#include "parser/grammar_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "node/identifier.h"

namespace php::parser {
namespace {

using node::NodePtr;

std::vector<std::string> Names(const GrammarList& l) {
  std::vector<std::string> out;
  for (const NodePtr& n : *l) out.push_back(n ? std::string(static_cast<const node::Identifier&>(*n).Value) : "-");
  return out;
}

// The same uses with and without a parse's pool: handles share one list,
// growth keeps the elements, the last handle frees it (the sanitizers see
// any piece used after it went back, or never freed).
void ExerciseLists() {
  GrammarList absent;
  EXPECT_FALSE(absent);
  EXPECT_EQ(absent, nullptr);
  EXPECT_EQ(absent->size(), 0u);
  EXPECT_EQ(node::ListArg(absent), nullptr);

  GrammarList a = GrammarList::New();
  EXPECT_TRUE(a);
  EXPECT_TRUE(a->empty());
  EXPECT_NE(node::ListArg(a), nullptr);
  GrammarList b = a;  // shares
  for (int i = 0; i < 1000; ++i) b->push_back(i % 7 == 0 ? nullptr : node::NewIdentifier(std::to_string(i)));
  ASSERT_EQ(a->size(), 1000u);
  EXPECT_EQ(a.use_count(), 2);
  EXPECT_EQ(Names(a)[1], "1");
  EXPECT_EQ(Names(a)[7], "-");
  EXPECT_EQ(Names(a)[999], "999");
  a->pop_back();
  EXPECT_EQ(b->size(), 999u);
  EXPECT_EQ(Names(b).back(), "998");

  const node::ListArg view = b;
  EXPECT_EQ(view.size(), 999u);
  EXPECT_EQ(view[998].get(), b->back().get());

  // Many short lists made and dropped: freed pieces are used again.
  for (int round = 0; round < 100; ++round) {
    std::vector<GrammarList> lists;
    for (int i = 0; i < 50; ++i) {
      lists.push_back(GrammarList::New());
      for (int k = 0; k <= i % 9; ++k) lists.back()->push_back(node::NewIdentifier("x"));
    }
    for (int i = 0; i < 50; ++i) ASSERT_EQ(lists[static_cast<std::size_t>(i)]->size(), static_cast<std::size_t>(i % 9 + 1));
  }
  a.reset();
  EXPECT_EQ(b.use_count(), 1);
  GrammarList moved = std::move(b);
  EXPECT_FALSE(b);  // NOLINT: a moved-from handle is absent
  EXPECT_EQ(moved->size(), 999u);
}

TEST(GrammarLists, OnTheHeap) { ExerciseLists(); }

TEST(GrammarLists, InAPool) {
  ListPool pool;
  ListPoolScope scope(&pool);
  ExerciseLists();
}

// A list made on the heap keeps working after a parse's scope ends, and a
// list made in a pool may be appended to outside its scope.
TEST(GrammarLists, StorageFollowsTheList) {
  ListPool pool;
  GrammarList heap = GrammarList::New();
  GrammarList pooled;
  {
    ListPoolScope scope(&pool);
    pooled = GrammarList::New();
    heap->push_back(node::NewIdentifier("h"));
  }
  for (int i = 0; i < 100; ++i) pooled->push_back(node::NewIdentifier("p"));
  EXPECT_EQ(Names(heap), std::vector<std::string>{"h"});
  EXPECT_EQ(pooled->size(), 100u);
}

// Records shared through the pool's allocator: pooled inside a scope, on
// the heap outside one, and too large a record on the heap either way.
TEST(GrammarLists, PoolAllocatorRecords) {
  struct Small {
    GrammarList list;
    int value;
  };
  struct Large {
    char bytes[1000];
  };
  ListPool pool;
  std::vector<std::shared_ptr<Small>> kept;
  std::shared_ptr<Large> large;
  {
    ListPoolScope scope(&pool);
    for (int i = 0; i < 100; ++i) {
      kept.push_back(std::allocate_shared<Small>(PoolAllocator<Small>(), Small{GrammarList::New(), i}));
      if (i % 2 == 0) kept.pop_back();  // freed and taken again
    }
    large = std::allocate_shared<Large>(PoolAllocator<Large>());
  }
  auto heap = std::allocate_shared<Small>(PoolAllocator<Small>(), Small{nullptr, -1});
  ASSERT_EQ(kept.size(), 50u);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->value, static_cast<int>(2 * i + 1));
  EXPECT_EQ(heap->value, -1);
  kept.clear();
}

}  // namespace
}  // namespace php::parser
