#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::engine {

class Component;
class World;

namespace detail {

struct Anchor;

enum class WaitKind { kNone, kNextFrame, kScaled, kRealtime, kUntil };

// One started routine: the chain of coroutine frames (a routine awaiting a sub-routine) run by the
// world on behalf of a host component.
struct RoutineState {
  World* world = nullptr;
  Component* host = nullptr;
  Anchor* anchor = nullptr;         // the host's, which outlives every routine of it
  size_t slot = 0;                  // in the world's routine list
  std::coroutine_handle<> root;     // the outermost frame, owned here
  std::coroutine_handle<> current;  // the innermost frame, resumed next
  WaitKind wait = WaitKind::kNone;
  double until = 0;
  std::function<bool()> predicate;
  uint64_t suspended_frame = 0;
  bool running = false;  // a step is on the stack
  bool stopped = false;  // asked to stop; no further step runs
  bool done = false;     // finished or stopped, frame freed
  // The host's routines in start order, linked through its anchor, so that stopping a host's
  // routines visits only its own (a scene's teardown stops every host's).
  RoutineState* host_prev = nullptr;
  RoutineState* host_next = nullptr;
};

// A new record, from the routines' own blocks (see routine.cpp).
std::shared_ptr<RoutineState> MakeRoutineState();

}  // namespace detail

// The return type of a routine body: a C++20 coroutine that yields with co_await Wait(..),
// NextFrame(), WaitRealtime(..), WaitUntil(..) or another Routine (which runs as a sub-step and
// resumes the caller when it ends).
//
//   Routine Deal(int cards) { for (int i = 0; i < cards; ++i) { Place(i); co_await Wait(0.1); } }
//   RoutineHandle h = StartRoutine(Deal(13));
//
// A body is a member or free function; a lambda with captures must not be a routine (its captures
// die with the lambda object, before the routine resumes).
class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    // Frames come from the routines' own blocks (see routine.cpp).
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size) noexcept;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it now, inside the awaiting one, up to its first wait; the awaiting
  // routine continues when it ends. Stopping the outer routine stops the inner one too.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// A handle to a started routine. Empty when nothing was started (an inactive host); stopping an
// empty or finished handle does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  // True while the routine has steps left to run.
  bool running() const;
  explicit operator bool() const { return running(); }
  // Stops the routine: it runs no further step. Safe from inside the routine itself.
  void Stop();
  void reset() { state_.reset(); }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

// Awaitables. Every wait resumes on a later frame than the one it started in, on the first frame
// whose clock has reached its time.
struct WaitAwaiter {
  detail::WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled time (a time scale of 0 freezes it).
inline WaitAwaiter Wait(double seconds) { return {detail::WaitKind::kScaled, seconds, {}}; }
// Waits for the next frame.
inline WaitAwaiter NextFrame() { return {detail::WaitKind::kNextFrame, 0, {}}; }
// Waits `seconds` of the real clock, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) {
  return {detail::WaitKind::kRealtime, seconds, {}};
}
// Waits until `predicate` is true, checked once a frame from the next frame on.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {detail::WaitKind::kUntil, 0, std::move(predicate)};
}
// Waits while `predicate` is true.
inline WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return {detail::WaitKind::kUntil, 0, [p = std::move(predicate)] { return !p(); }};
}

}  // namespace platform::engine
