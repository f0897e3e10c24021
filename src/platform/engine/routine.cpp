#include "platform/engine/routine.h"

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>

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
// and kept, by size, for the next routines: one fixed-size pool (the components' kind) for each
// size up to the largest kept one. The memory a program's busiest moment took stays with it.
// Main thread only, like the rest of the engine. In the address sanitizer's builds the pools
// give every block a heap block of its own, so that a use after free is still seen.
//
// Block sizes are rounded up to the grain (the alignment a frame needs); larger blocks than the
// largest kept size come from the heap each time.
constexpr size_t kBlockGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kLargestKeptBlock = 512;

class RoutineBlocks {
 public:
  static bool Kept(size_t size) { return size <= kLargestKeptBlock; }

  void* Allocate(size_t size) { return PoolOf(size).Allocate(); }
  void Free(void* block, size_t size) { PoolOf(size).Free(block); }

 private:
  ComponentPool& PoolOf(size_t size) {
    const size_t index = size == 0 ? 1 : (size + kBlockGrain - 1) / kBlockGrain;
    std::unique_ptr<ComponentPool>& pool = pools_[index];
    if (!pool) pool = std::make_unique<ComponentPool>(nullptr, index * kBlockGrain, kBlockGrain);
    return *pool;
  }

  std::array<std::unique_ptr<ComponentPool>, kLargestKeptBlock / kBlockGrain + 1> pools_;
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
