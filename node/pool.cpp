/*
 * Outside AddressSanitizer builds, requests of 1 to 512 bytes come from a thread-local pool and
 * the rest from the global allocator. PoolAllocate pops a freed cell of the fitting class or
 * carves a new one. PoolFree finds the class from the size alone, so callers must pass the size
 * they requested.
 */
#include "node/pool.h"

#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define PHP_POOL_DISABLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PHP_POOL_DISABLED 1
#endif
#endif

namespace php::node::detail {

#ifdef PHP_POOL_DISABLED

void* PoolAllocate(std::size_t bytes) { return ::operator new(bytes); }
void PoolFree(void* p, std::size_t) noexcept { ::operator delete(p); }

#else

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 512;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kBlockBytes = 256 * 1024;

struct FreeCell {
  FreeCell* next;
};

// One thread's free lists and the block being carved. Blocks are never given
// back: a parse's peak is reused by the next one.
struct Pool {
  FreeCell* free[kClasses] = {};
  char* cursor = nullptr;
  char* end = nullptr;
};

thread_local Pool pool;

// Rounds up to 16-byte steps: 16 bytes give class 0, 17 give 1, 512 give 31. Zero would wrap
// around, so callers divert it first.
std::size_t ClassOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }

}  // namespace

void* PoolAllocate(std::size_t bytes) {
  if (bytes == 0 || bytes > kMaxPooled) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  if (FreeCell* cell = pool.free[c]) {
    pool.free[c] = cell->next;
    return cell;
  }
  const std::size_t size = (c + 1) * kGranule;
  // Both pointers start null, so a thread's first carve also gets its block here.
  if (static_cast<std::size_t>(pool.end - pool.cursor) < size) {
    pool.cursor = static_cast<char*>(::operator new(kBlockBytes));
    pool.end = pool.cursor + kBlockBytes;
  }
  void* p = pool.cursor;
  pool.cursor += size;
  return p;
}

void PoolFree(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  // Must match the test in PoolAllocate, or memory returns to the wrong allocator.
  if (bytes == 0 || bytes > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  auto* cell = static_cast<FreeCell*>(p);
  const std::size_t c = ClassOf(bytes);
  cell->next = pool.free[c];
  pool.free[c] = cell;
}

#endif

}  // namespace php::node::detail
