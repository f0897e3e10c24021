#include "platform/engine/component_pool.h"

#include <algorithm>
#include <new>

namespace platform::engine::detail {
namespace {

// Chunks double from a page up to this, so a type used a few times costs little and one used
// by the thousand is carved from a few large blocks.
constexpr size_t kFirstChunkBytes = 4 * 1024;
constexpr size_t kMaxChunkBytes = 256 * 1024;
constexpr size_t kCacheLine = 64;

}  // namespace

ComponentPool::ComponentPool(const TypeKey* type, size_t slot_size, size_t alignment)
    : type_(type),
      slot_size_((slot_size + alignment - 1) / alignment * alignment),
      alignment_(kSharesChunks ? std::max(alignment, kCacheLine) : alignment) {}

ComponentPool::~ComponentPool() = default;

void ComponentPool::Abandon(std::unique_ptr<ComponentPool> pool) {
  if (!pool || pool->in_use_ == 0) return;  // nothing alive: freed here
  pool->abandoned_ = true;
  (void)pool.release();  // deleted by Free with its last slot
}

void ComponentPool::AlignedFree::operator()(std::byte* p) const {
  ::operator delete[](p, std::align_val_t(alignment));
}

void* ComponentPool::Allocate() {
  if (!kSharesChunks) {
    void* slot = ::operator new(slot_size_, std::align_val_t(alignment_));
    ++in_use_;
    return slot;
  }
  if (!free_.empty()) {
    void* slot = free_.back();
    free_.pop_back();
    ++in_use_;
    return slot;
  }
  if (static_cast<size_t>(end_ - next_) < slot_size_) {
    chunk_bytes_ =
        chunk_bytes_ == 0 ? kFirstChunkBytes : std::min(chunk_bytes_ * 2, kMaxChunkBytes);
    const size_t bytes = std::max(chunk_bytes_, slot_size_);
    std::byte* chunk = new (std::align_val_t(alignment_)) std::byte[bytes];
    chunks_.emplace_back(chunk, AlignedFree{alignment_});
    next_ = chunk;
    end_ = chunk + bytes;
  }
  void* slot = next_;
  next_ += slot_size_;
  ++in_use_;
  return slot;
}

void ComponentPool::Free(void* slot) {
  --in_use_;
  if (kSharesChunks) {
    free_.push_back(slot);
  } else {
    ::operator delete(slot, std::align_val_t(alignment_));
  }
  if (abandoned_ && in_use_ == 0) delete this;
}

}  // namespace platform::engine::detail
