#pragma once
// The lists that grammar actions build up (statements, arguments, array
// items, name parts ...) before a node takes their elements. A list is a
// handle: copies share one list, which the actions append to in place, and a
// null handle is an absent list.
//
// A parse builds and drops a great many short lists, so while one runs
// (a ListPoolScope is active on the thread), lists take their storage from
// that parse's pool and give it back there when the last handle goes; a list
// made outside a parse uses the heap. The count of handles is not atomic: a
// list belongs to the parse (or the code) that made it, which drops it on
// the thread it runs on; nodes copy the elements, so nothing of a list
// reaches a tree.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "node/node.h"

namespace php::parser {

// Storage for the lists of one parse: blocks carved into pieces by size
// class (a list's record, element arrays of 8, 16, 32 ... elements), each
// class with a free chain. Everything goes when the pool does; no list may
// outlive the pool that stored it.
class ListPool {
 public:
  ListPool() = default;
  ListPool(const ListPool&) = delete;
  ListPool& operator=(const ListPool&) = delete;
  ~ListPool();

  // `bytes` of storage of size class `cls`, and back.
  void* Take(int cls, std::size_t bytes);
  void Give(int cls, void* p) {
    auto* f = static_cast<Free*>(p);
    f->next = free_[cls];
    free_[cls] = f;
  }

  // The classes kept: list records (0) and element arrays up to class
  // kArrayClasses - 1, above which arrays come from the heap; then objects
  // of up to kObjectBytes, by steps of 16 bytes.
  static constexpr int kArrayClasses = 16;
  static constexpr std::size_t kObjectBytes = 256;
  static constexpr int kClasses = kArrayClasses + static_cast<int>(kObjectBytes / 16);
  // The class of an object of `bytes`, -1 when it is too large to pool.
  static constexpr int ObjectClass(std::size_t bytes) {
    return bytes == 0 || bytes > kObjectBytes ? -1 : kArrayClasses + static_cast<int>((bytes - 1) / 16);
  }

 private:
  struct Free {
    Free* next;
  };
  // A new block of `bytes`, freed with the pool. Kept out of line, so that
  // Take's common path (a free piece, or room in the current block) stays
  // small where it is inlined.
  [[gnu::noinline]] void* NewBlock(std::size_t bytes);
  Free* free_[kClasses] = {};
  std::vector<void*> blocks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

namespace detail {
inline thread_local ListPool* currentListPool = nullptr;
}

// Makes `pool` the storage of the lists made on this thread while the scope
// lives (scopes nest).
class ListPoolScope {
 public:
  explicit ListPoolScope(ListPool* pool) : previous_(detail::currentListPool) { detail::currentListPool = pool; }
  ~ListPoolScope() { detail::currentListPool = previous_; }
  ListPoolScope(const ListPoolScope&) = delete;
  ListPoolScope& operator=(const ListPoolScope&) = delete;

 private:
  ListPool* previous_;
};

// An allocator that takes storage from the pool of the parse running when
// it was made, or from the heap outside a parse: for the other short-lived
// records of a parse that are shared through std::allocate_shared.
template <class T>
class PoolAllocator {
 public:
  using value_type = T;
  PoolAllocator() : pool_(detail::currentListPool) {}
  template <class U>
  PoolAllocator(const PoolAllocator<U>& o) : pool_(o.pool_) {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    const int cls = ListPool::ObjectClass(n * sizeof(T));
    if (pool_ && cls >= 0) return static_cast<T*>(pool_->Take(cls, n * sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    const int cls = ListPool::ObjectClass(n * sizeof(T));
    if (pool_ && cls >= 0) pool_->Give(cls, p);
    else ::operator delete(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>& o) const { return pool_ == o.pool_; }

 private:
  template <class U>
  friend class PoolAllocator;
  ListPool* pool_;
};

class GrammarList {
 public:
  GrammarList() = default;
  GrammarList(std::nullptr_t) {}  // NOLINT: null is the absent list
  GrammarList(const GrammarList& o) : rep_(o.rep_) {
    if (rep_) ++rep_->handles;
  }
  GrammarList(GrammarList&& o) noexcept : rep_(o.rep_) { o.rep_ = nullptr; }
  GrammarList& operator=(const GrammarList& o) {
    if (o.rep_) ++o.rep_->handles;
    Release();
    rep_ = o.rep_;
    return *this;
  }
  GrammarList& operator=(GrammarList&& o) noexcept {
    if (this != &o) {
      Release();
      rep_ = o.rep_;
      o.rep_ = nullptr;
    }
    return *this;
  }
  ~GrammarList() { Release(); }

  // A new present list with no elements.
  static GrammarList New();

  void reset() {
    Release();
    rep_ = nullptr;
  }
  explicit operator bool() const { return rep_ != nullptr; }
  friend bool operator==(const GrammarList& a, std::nullptr_t) { return a.rep_ == nullptr; }
  // The same list.
  friend bool operator==(const GrammarList& a, const GrammarList& b) { return a.rep_ == b.rep_; }
  // Read like a pointer to a vector; the handle is the list.
  const GrammarList* operator->() const { return this; }
  const GrammarList& operator*() const { return *this; }
  // How many handles share the list (0 when absent).
  long use_count() const { return rep_ ? static_cast<long>(rep_->handles) : 0; }

  std::size_t size() const { return rep_ ? rep_->size : 0; }
  bool empty() const { return size() == 0; }
  const node::NodePtr* begin() const { return rep_ ? rep_->data : nullptr; }
  const node::NodePtr* end() const { return begin() + size(); }
  const node::NodePtr& operator[](std::size_t i) const { return rep_->data[i]; }
  const node::NodePtr& front() const { return rep_->data[0]; }
  const node::NodePtr& back() const { return rep_->data[rep_->size - 1]; }

  // Changes to the list, seen through every handle on it.
  void push_back(node::NodePtr n) const {
    if (rep_->size == rep_->capacity) Grow();
    new (&rep_->data[rep_->size]) node::NodePtr(std::move(n));
    ++rep_->size;
  }
  void pop_back() const {
    --rep_->size;
    std::destroy_at(&rep_->data[rep_->size]);
  }

  // The elements as a builder takes them (a view: the list outlives the
  // builder's call).
  operator node::ListArg() const {  // NOLINT: the same elements
    return rep_ ? node::ListArg::View(rep_->data, rep_->size) : node::ListArg();
  }

 private:
  // The first elements fit in the record itself; a longer list moves
  // them to an array of its own.
  static constexpr uint32_t kInRecord = 4;
  struct Rep {
    uint32_t handles;
    uint32_t size;
    uint32_t capacity;
    int cls;  // the size class of data: -1 the heap, kInRecordClass inRecord
    ListPool* pool;  // where the record and its data came from; null: the heap
    node::NodePtr* data;
    alignas(node::NodePtr) unsigned char inRecord[kInRecord * sizeof(node::NodePtr)];
  };
  static constexpr int kInRecordClass = -2;
  static void FreeData(Rep* rep);

  void Release() {
    if (rep_ && --rep_->handles == 0) Destroy(rep_);
  }
  static void Destroy(Rep* rep);
  void Grow() const;

  Rep* rep_ = nullptr;
};

}  // namespace php::parser
