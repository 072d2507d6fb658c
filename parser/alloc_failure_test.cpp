// A parse whose allocations fail ends with std::bad_alloc and leaks
// nothing, whichever allocation fails. This program replaces the global
// operator new and delete to fail the n-th allocation and to count the
// blocks still held.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "parser/parser.h"

namespace {

std::atomic<long> liveBlocks{0};
// Allocations left before one fails; negative: none fails.
std::atomic<long> allocationsLeft{-1};

void* Allocate(std::size_t n, std::size_t align) {
  if (allocationsLeft.load() >= 0 && allocationsLeft.fetch_sub(1) == 0) throw std::bad_alloc();
  if (n == 0) n = 1;
  void* p = align <= alignof(std::max_align_t) ? std::malloc(n) : std::aligned_alloc(align, (n + align - 1) / align * align);
  if (p == nullptr) throw std::bad_alloc();
  liveBlocks.fetch_add(1);
  return p;
}

void Release(void* p) {
  if (p == nullptr) return;
  liveBlocks.fetch_sub(1);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n, 0); }
void* operator new[](std::size_t n) { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace php::parser {
namespace {

// A source whose parse takes many blocks of every kind: the tree's arena,
// the pool of the grammar's lists (long lists get blocks of their own, and
// its list of blocks grows), texts and comments.
std::string LargeSource() {
  std::string src = "<?php\n";
  for (int i = 0; i < 300; ++i) src += "/* c */ $a" + std::to_string(i) + " = f(1, 'x', [2]);\n";
  src += "g(";
  for (int i = 0; i < 5000; ++i) src += "$v, ";
  src += "1);\n";
  return src;
}

// Fails each allocation of `parse(input)` in turn, `input` being made by
// `make` before the failure is armed: each parse must end with
// std::bad_alloc and leave no block behind.
template <class Make, class Run>
void ExpectEachFailureThrowsAndLeaksNothing(Make make, Run parse) {
  // A first parse sets up what every parse shares (the automaton's tables);
  // the next one counts how many allocations a parse makes.
  parse(make());
  const long before = liveBlocks.load();
  {
    auto input = make();
    allocationsLeft = 1L << 40;
    const ParseResult r = parse(input);
    const long total = (1L << 40) - allocationsLeft.exchange(-1);
    ASSERT_TRUE(r.accepted) << r.message;
    ASSERT_GT(total, 10);
  }
  ASSERT_EQ(liveBlocks.load(), before);
  for (long n = 0;; ++n) {
    bool threw = false;
    {
      auto input = make();
      allocationsLeft = n;
      try {
        parse(input);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      // A parse that no longer fails has made all its allocations.
      if (allocationsLeft.exchange(-1) >= 0) break;
    }
    EXPECT_TRUE(threw) << "allocation " << n;
    ASSERT_EQ(liveBlocks.load(), before) << "blocks leaked when allocation " << n << " failed";
  }
}

TEST(AllocationFailure, EndsWithBadAllocAndLeaksNothing) {
  const std::string src = LargeSource();
  ExpectEachFailureThrowsAndLeaksNothing([] { return 0; },
                                         [&](int) { return ParseWithStatus(src, "big.php"); });
}

// Reading a stream that runs out of memory is no read error: it ends with
// std::bad_alloc as well.
TEST(AllocationFailure, ReadingAStreamEndsWithBadAlloc) {
  const std::string src = LargeSource();
  ExpectEachFailureThrowsAndLeaksNothing([&] { return std::make_unique<std::istringstream>(src); },
                                         [](const std::unique_ptr<std::istringstream>& in) {
                                           return ParseWithStatus(*in, "big.php");
                                         });
}

}  // namespace
}  // namespace php::parser
