#include "platform/engine/routine.h"

#include <array>
#include <cstddef>
#include <exception>
#include <new>
#include <vector>

#include "platform/engine/component_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace platform::engine {
namespace detail {
namespace {

// Memory for routines: their coroutine frames and the world's records of them. A scene's
// teardown frees thousands of these small blocks at once, and the heap then spends more on
// merging them with their neighbours (chasing its free lists across memory the caches no longer
// hold) than the teardown on its own work; so blocks are carved side by side from large chunks
// and kept, by size, for the next routines. The memory a program's busiest moment took stays
// with it. Main thread only, like the rest of the engine. In the address sanitizer's builds
// every block is a heap block of its own, so that a use after free is still seen.
//
// Block sizes are rounded up to the grain (the alignment a frame needs); larger blocks than the
// largest kept size come from the heap each time.
constexpr size_t kBlockGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kLargestKeptBlock = 512;
constexpr size_t kChunkBytes = 64 * 1024;

class RoutineBlocks {
 public:
  static bool Kept(size_t size) {
    return ComponentPool::kSharesChunks && size <= kLargestKeptBlock;
  }

  void* Allocate(size_t size) {
    const size_t index = IndexOf(size);
    if (Link* block = free_[index]) {
      free_[index] = block->next;
      return block;
    }
    const size_t bytes = index * kBlockGrain;
    if (static_cast<size_t>(end_ - next_) < bytes) {
      // What is left of the old chunk (less than the largest block) is not used.
      chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunkBytes));
      next_ = chunks_.back().get();
      end_ = next_ + kChunkBytes;
    }
    void* block = next_;
    next_ += bytes;
    return block;
  }

  void Free(void* block, size_t size) {
    const size_t index = IndexOf(size);
    auto* link = static_cast<Link*>(block);
    link->next = free_[index];
    free_[index] = link;
  }

 private:
  // A kept block holds the next kept block of its size.
  struct Link {
    Link* next;
  };
  static size_t IndexOf(size_t size) {
    return size == 0 ? 1 : (size + kBlockGrain - 1) / kBlockGrain;
  }

  std::array<Link*, kLargestKeptBlock / kBlockGrain + 1> free_{};
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  std::byte* next_ = nullptr;  // the untouched rest of the newest chunk
  std::byte* end_ = nullptr;
};

// Never destroyed: a routine's handle may let go of its record in a static destructor.
RoutineBlocks& Blocks() {
  static auto* blocks = new RoutineBlocks();
  return *blocks;
}

void* AllocateBlock(size_t size) {
  if (!RoutineBlocks::Kept(size)) return ::operator new(size);
  return Blocks().Allocate(size);
}

void FreeBlock(void* block, size_t size) noexcept {
  if (!block) return;
  if (!RoutineBlocks::Kept(size)) {
    ::operator delete(block);  // the unsized form: clang builds without sized deallocation
    return;
  }
  Blocks().Free(block, size);
}

// For the records, shared with the handles: the control block comes with them.
template <typename T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <typename U>
  BlockAllocator(const BlockAllocator<U>&) {}  // NOLINT: rebinding, as allocators do
  T* allocate(size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const BlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace

std::shared_ptr<RoutineState> MakeRoutineState() {
  return std::allocate_shared<RoutineState>(BlockAllocator<RoutineState>());
}

}  // namespace detail

void* Routine::promise_type::operator new(size_t size) { return detail::AllocateBlock(size); }

void Routine::promise_type::operator delete(void* frame, size_t size) noexcept {
  detail::FreeBlock(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A stopped chain does not go back to the awaiting routine; the world frees it.
  if (p.continuation && !(p.state && p.state->stopped)) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Nothing may be thrown across the frame loop: log, and end the whole routine.
  try {
    throw;
  } catch (const std::exception& e) {
    LogError("engine", std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("engine", "routine ended by an exception");
  }
  if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  detail::RoutineState* state = parent.promise().state;
  handle_.promise().state = state;
  handle_.promise().continuation = parent;
  if (state) state->current = handle_;
  return handle_;
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

void RoutineHandle::Stop() {
  if (auto s = state_.lock()) {
    if (!s->done && s->world) s->world->StopRoutine(*s);
  }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  detail::RoutineState* s = h.promise().state;
  if (!s) return;
  const Clock& clock = s->world->clock();
  s->current = h;
  s->wait = kind;
  s->suspended_frame = clock.frame_count();
  s->predicate = std::move(predicate);
  switch (kind) {
    case detail::WaitKind::kScaled:
      s->until = clock.time() + seconds;
      break;
    case detail::WaitKind::kRealtime:
      s->until = clock.realtime_since_startup() + seconds;
      break;
    default:
      s->until = 0;
      break;
  }
}

}  // namespace platform::engine
