#include "node/arena.h"

#include <algorithm>
#include <vector>

namespace php::node {

namespace {
constexpr std::size_t kMaxBlock = std::size_t{16} << 20;
}  // namespace

ArenaScope::ArenaScope(Arena* arena) : previous_(detail::currentArena) {
  detail::currentArena = arena;
}
ArenaScope::~ArenaScope() { detail::currentArena = previous_; }

void* Arena::Grow(std::size_t bytes) {
  constexpr std::size_t header = alignof(std::max_align_t);
  const std::size_t size = std::max(next_, bytes + kRedzone + header);
  auto* block = static_cast<Block*>(::operator new(size));
  block->next = blocks_;
  blocks_ = block;
  total_ += size;
  // The next block is a thirty-second of what the arena holds: the unused
  // end of the last block, which the tree keeps, stays small beside the
  // tree, and a large tree still needs few blocks.
  next_ = std::clamp(total_ / 32, kMinBlock, kMaxBlock);
  cursor_ = reinterpret_cast<char*>(block) + header;
  end_ = reinterpret_cast<char*>(block) + size;
  return Allocate(bytes, 1);
}

void Arena::Depend(const Arena* other) {
  if (other == nullptr || other == this) return;
  if (deps_ != nullptr && deps_->arena == other) return;
  deps_ = New<Dep>(Dep{other->shared_from_this(), other, deps_});
}

void Arena::Depend(std::shared_ptr<const void> owner) {
  if (owner) deps_ = New<Dep>(Dep{std::move(owner), nullptr, deps_});
}

Arena::~Arena() {
  // The arenas this one links into are dropped from a loop: an arena whose
  // last holder this is gives its own links to the loop before it goes, so
  // that a chain of a million single-node arenas never recurses.
  std::vector<Dep> pending;
  auto take = [&pending](Dep* deps) {
    for (Dep* d = deps; d != nullptr; d = d->next) {
      pending.push_back(Dep{std::move(d->owner), d->arena, nullptr});
    }
  };
  take(deps_);
  while (!pending.empty()) {
    Dep last = std::move(pending.back());
    pending.pop_back();
    if (last.arena != nullptr && last.owner.use_count() == 1) take(last.arena->deps_);
  }
  for (Finalizer* f = finalizers_; f != nullptr; f = f->next) f->run(f->object);
#ifdef PHP_ARENA_REDZONES
  // The arena's own room may be reused by whatever comes after the arena
  // (blocks given back to the heap are repoisoned by the sanitizer itself).
  ASAN_UNPOISON_MEMORY_REGION(own_, sizeof own_);
#endif
  for (Block* b = blocks_; b != nullptr;) {
    Block* next = b->next;
    ::operator delete(b);
    b = next;
  }
}

}  // namespace php::node
