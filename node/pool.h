#pragma once
// A small-object pool for the many small, short-lived allocations of a parse
// (nodes, positions, comment cells): per-thread free lists of fixed size
// classes carved from large blocks, so that building and dropping a tree costs
// little more than pointer bumps. Memory freed on one thread is reused by
// that thread. Built with AddressSanitizer, it hands every request to the
// global allocator so that the sanitizer still sees each object.
#include <cstddef>
#include <new>

namespace php::node::detail {

void* PoolAllocate(std::size_t bytes);
void PoolFree(void* p, std::size_t bytes) noexcept;

// A standard allocator over the pool.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT: allocator conversion
  T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const { return true; }
};

}  // namespace php::node::detail
