#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::engine::detail {

struct TypeKey;

// The memory of the components of one type in one world: fixed-size slots carved from chunks
// that grow as the type is used. Components of a type made one after another sit side by side,
// in the order the frame visits them, so a frame over many of them streams through memory
// instead of chasing pointers across the heap. Freed slots are reused first. Chunks are
// cache-line aligned, so a slot of 64 bytes (or 32) never straddles two lines.
//
// The pool also names the type, so a component needs one pointer for both. Where each component
// must keep a heap block of its own (the address sanitizer's builds, which would otherwise miss a
// use after free inside a reused slot), every slot is a heap block of its own.
class ComponentPool {
 public:
  ComponentPool(const TypeKey* type, size_t slot_size, size_t alignment);
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;
  ~ComponentPool();

  const TypeKey* type() const { return type_; }
  void* Allocate();
  void Free(void* slot);
  size_t in_use() const { return in_use_; }

  // Called by a world going away while some of its components are still alive (a component
  // outliving its world): the pool then lives on and deletes itself with its last slot.
  static void Abandon(std::unique_ptr<ComponentPool> pool);

  // False where each component keeps a heap block of its own (see above).
  static constexpr bool kSharesChunks =
#if defined(__SANITIZE_ADDRESS__)
      false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
      false;
#else
      true;
#endif
#else
      true;
#endif

 private:
  struct AlignedFree {
    size_t alignment;
    void operator()(std::byte* p) const;
  };

  const TypeKey* type_;
  size_t slot_size_;
  size_t alignment_;
  std::vector<std::unique_ptr<std::byte[], AlignedFree>> chunks_;
  std::byte* next_ = nullptr;  // the untouched rest of the newest chunk
  std::byte* end_ = nullptr;
  size_t chunk_bytes_ = 0;  // of the newest chunk
  std::vector<void*> free_;
  size_t in_use_ = 0;
  bool abandoned_ = false;
};

}  // namespace platform::engine::detail
