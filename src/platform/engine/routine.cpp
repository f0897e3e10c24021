#include "platform/engine/routine.h"

#include <exception>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace platform::engine {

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
