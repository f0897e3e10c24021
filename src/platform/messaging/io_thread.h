#pragma once

// The library's one I/O thread: every socket of every peer and host in the process, their
// timers and the background calls run on it. Started on first use; stopped and joined at process
// exit.

#include <asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <functional>

namespace platform::messaging {

class IoThread {
 public:
  static IoThread& Get();
  asio::io_context& context() { return context_; }
  bool IsCurrent() const;

  ~IoThread();

  // Stops the context and joins the thread (at process exit).
  void StopThread();

 private:
  IoThread();
  struct State;
  asio::io_context context_;
  State* state_;
};

// Milliseconds of a steady clock; the time base of pings and time-outs.
int64_t SteadyNowMs();
int64_t SteadyNowUs();

using BackgroundCallId = uint64_t;

// Calls `call` on the I/O thread every `interval` for as long as it returns true. Such a call
// may use ClientPeer::SendAcksOnly and ClientPeer::Disconnect.
BackgroundCallId StartBackgroundCall(std::function<bool()> call,
                                     std::chrono::milliseconds interval);
// Stops one call. Called from another thread, it waits for a run in progress to end, so the
// call's captures may be destroyed afterwards.
void StopBackgroundCall(BackgroundCallId id);

}  // namespace platform::messaging
