#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::engine::detail {

// The memory of the components of one type in one world: fixed-size slots carved from chunks
// that grow as the type is used. Components of a type made one after another sit side by side,
// in the order the frame visits them, so a frame over many of them streams through memory
// instead of chasing pointers across the heap. Freed slots are reused first.
class ComponentPool {
 public:
  ComponentPool(size_t slot_size, size_t alignment);
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;
  // Slots still in use (a component outliving its world) are left alone rather than freed.
  ~ComponentPool();

  void* Allocate();
  void Free(void* slot);
  size_t in_use() const { return in_use_; }

  // False where each component must keep a heap block of its own (the address sanitizer's
  // builds, which would otherwise miss a use after free inside a reused slot).
  static constexpr bool kEnabled =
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

  size_t slot_size_;
  size_t alignment_;
  std::vector<std::unique_ptr<std::byte[], AlignedFree>> chunks_;
  std::byte* next_ = nullptr;  // the untouched rest of the newest chunk
  std::byte* end_ = nullptr;
  size_t chunk_bytes_ = 0;  // of the newest chunk
  std::vector<void*> free_;
  size_t in_use_ = 0;
};

}  // namespace platform::engine::detail
