#include "parser/grammar_list.h"

#include <memory>
#include <new>
#include <utility>

namespace php::parser {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
constexpr std::size_t kAlign = alignof(std::max_align_t);
// Class 0 holds list records (with room for the first four elements);
// class k above it arrays of kFirstCapacity << (k - 1).
constexpr uint32_t kFirstCapacity = 8;

int ClassOf(uint32_t capacity) {
  int cls = 1;
  for (uint32_t c = kFirstCapacity; c < capacity; c <<= 1) ++cls;
  return cls;
}

}  // namespace

ListPool::~ListPool() {
  for (void* b : blocks_) ::operator delete(b);
}

void* ListPool::Take(int cls, std::size_t bytes) {
  if (Free* f = free_[cls]) {
    free_[cls] = f->next;
    return f;
  }
  bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
  if (bytes > kBlockBytes / 4) return NewBlock(bytes);  // a large array: a block of its own
  if (static_cast<std::size_t>(end_ - next_) < bytes) {
    next_ = static_cast<char*>(NewBlock(kBlockBytes));
    end_ = next_ + kBlockBytes;
  }
  void* p = next_;
  next_ += bytes;
  return p;
}

void* ListPool::NewBlock(std::size_t bytes) {
  // The block's place in the list comes first: should the list fail to grow,
  // no block is lost, and should the block fail, its null place frees
  // nothing.
  blocks_.push_back(nullptr);
  blocks_.back() = ::operator new(bytes);
  return blocks_.back();
}

GrammarList GrammarList::New() {
  ListPool* pool = detail::currentListPool;
  void* at = pool ? pool->Take(0, sizeof(Rep)) : ::operator new(sizeof(Rep));
  GrammarList l;
  Rep* rep = new (at) Rep;  // the room for elements stays uninitialized
  rep->handles = 1;
  rep->size = 0;
  rep->capacity = kInRecord;
  rep->cls = kInRecordClass;
  rep->pool = pool;
  rep->data = reinterpret_cast<node::NodePtr*>(rep->inRecord);
  l.rep_ = rep;
  return l;
}

void GrammarList::Grow() const {
  const uint32_t capacity = rep_->capacity * 2;
  const std::size_t bytes = sizeof(node::NodePtr) * capacity;
  const int cls = ClassOf(capacity);
  const bool pooled = rep_->pool != nullptr && cls < ListPool::kArrayClasses;
  auto* data = static_cast<node::NodePtr*>(pooled ? rep_->pool->Take(cls, bytes) : ::operator new(bytes));
  for (uint32_t i = 0; i < rep_->size; ++i) {
    new (&data[i]) node::NodePtr(std::move(rep_->data[i]));
    std::destroy_at(&rep_->data[i]);
  }
  FreeData(rep_);
  rep_->data = data;
  rep_->capacity = capacity;
  rep_->cls = pooled ? cls : -1;
}

void GrammarList::FreeData(Rep* rep) {
  if (rep->cls == kInRecordClass) return;
  if (rep->cls >= 0) rep->pool->Give(rep->cls, rep->data);
  else ::operator delete(rep->data);
}

void GrammarList::Destroy(Rep* rep) {
  for (uint32_t i = 0; i < rep->size; ++i) std::destroy_at(&rep->data[i]);
  FreeData(rep);
  ListPool* pool = rep->pool;
  rep->~Rep();
  if (pool) pool->Give(0, rep);
  else ::operator delete(rep);
}

}  // namespace php::parser
