#pragma once
// The storage of syntax trees. A parse allocates its nodes, their lists and
// their texts in one arena by bumping a pointer through blocks that the arena
// owns; dropping the last handle into the arena frees its blocks, never node
// by node, so no tree is walked to be destroyed and any thread may drop it.
// A node built outside a parse (or a setter's copy) lives in a small arena of
// its own that holds a reference to every arena it links into.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define PHP_ARENA_REDZONES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PHP_ARENA_REDZONES 1
#endif
#endif
#ifdef PHP_ARENA_REDZONES
#include <sanitizer/asan_interface.h>
#endif

namespace php::node {

class Arena final : public std::enable_shared_from_this<Arena> {
 public:
  // `firstBlock`: the bytes of the first block past the arena's own small
  // one; later blocks grow with the arena, so that a large tree needs few
  // blocks and a small one wastes little.
  explicit Arena(std::size_t firstBlock = kMinBlock) : next_(firstBlock) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  static constexpr std::size_t kMinBlock = 1024;
#ifdef PHP_ARENA_REDZONES
  static constexpr std::size_t kRedzone = 16;
#else
  static constexpr std::size_t kRedzone = 0;
#endif

  // Uninitialised room for `bytes` at alignment `align` (at most 16).
  void* Allocate(std::size_t bytes, std::size_t align = alignof(std::max_align_t)) {
    auto p = (reinterpret_cast<std::uintptr_t>(cursor_) + (align - 1)) & ~(std::uintptr_t{align} - 1);
    if (p + bytes + kRedzone > reinterpret_cast<std::uintptr_t>(end_)) return Grow(bytes);
    cursor_ = reinterpret_cast<char*>(p + bytes + kRedzone);
#ifdef PHP_ARENA_REDZONES
    // Under AddressSanitizer every object is followed by poisoned bytes, so
    // that reading or writing past one is caught although its neighbour
    // lives in the same block.
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(p + bytes), kRedzone);
#endif
    return reinterpret_cast<void*>(p);
  }

  // A T built in the arena. Its destructor, unless trivial, runs when the
  // arena is dropped.
  template <class T, class... Args>
  T* New(Args&&... args) {
    if constexpr (std::is_trivially_destructible_v<T>) {
      return ::new (Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    } else {
      // The finalizer's record is taken first: should the arena fail to
      // grow for it, no object is left that nothing destroys.
      void* record = Allocate(sizeof(Finalizer), alignof(Finalizer));
      T* p = ::new (Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
      finalizers_ = ::new (record) Finalizer{[](void* q) { static_cast<T*>(q)->~T(); }, p, finalizers_};
      return p;
    }
  }

  // A copy of `text` in the arena.
  std::string_view Copy(std::string_view text) {
    if (text.empty()) return {};
    char* p = static_cast<char*>(Allocate(text.size(), 1));
    CopyBytes(p, text.data(), text.size());
    return {p, text.size()};
  }

  // Keeps `other` alive as long as this arena (no-op for this arena itself).
  void Depend(const Arena* other);
  // Keeps whatever `owner` holds alive as long as this arena.
  void Depend(std::shared_ptr<const void> owner);

  // The nodes allocated here: a single-node arena is a node's own.
  std::size_t nodes = 0;

  // The last object stored through Intern and where it went: nodes that take
  // one comment list one after another share one stored copy.
  const void* internKey = nullptr;
  const void* internValue = nullptr;

 private:
  struct Finalizer {
    void (*run)(void*);
    void* object;
    Finalizer* next;
  };
  struct Dep {
    std::shared_ptr<const void> owner;
    const Arena* arena;  // what `owner` holds when it is an arena
    Dep* next;
  };
  struct Block {
    Block* next;
  };
  void* Grow(std::size_t bytes);
  // Copies n > 0 bytes. Most texts are names of a few bytes: those take two
  // overlapping moves of a fixed width instead of a call.
  static void CopyBytes(char* to, const char* from, std::size_t n) {
    if (n > 16) {
      std::memcpy(to, from, n);
    } else if (n >= 8) {
      Move<uint64_t>(to, from);
      Move<uint64_t>(to + n - 8, from + n - 8);
    } else if (n >= 4) {
      Move<uint32_t>(to, from);
      Move<uint32_t>(to + n - 4, from + n - 4);
    } else {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }
  template <class Word>
  static void Move(char* to, const char* from) {
    Word w;
    std::memcpy(&w, from, sizeof w);
    std::memcpy(to, &w, sizeof w);
  }

  // The first allocations go to the arena's own room: a node built alone
  // costs one heap block.
  alignas(std::max_align_t) char own_[96];
  char* cursor_ = own_;
  char* end_ = own_ + sizeof own_;
  std::size_t next_;
  std::size_t total_ = 0;
  Block* blocks_ = nullptr;
  Dep* deps_ = nullptr;
  Finalizer* finalizers_ = nullptr;
};

// The arena of the parse running on this thread, null outside a parse. The
// builders allocate there; the handles they return while it is set do not
// count references (the parse holds the arena).
namespace detail {
inline thread_local Arena* currentArena = nullptr;
}  // namespace detail
inline Arena* CurrentArena() { return detail::currentArena; }

// Makes `arena` the current arena of this thread for its lifetime.
class ArenaScope {
 public:
  explicit ArenaScope(Arena* arena);
  ~ArenaScope();
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;

 private:
  Arena* previous_;
};

}  // namespace php::node
