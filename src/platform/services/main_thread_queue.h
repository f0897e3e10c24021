#pragma once

// Hands work from worker threads to the main thread.
//
// Services that finish work elsewhere (the web-asset loader's worker, the remote configuration
// check) never call back from their own thread: they Post the callback here, and the frame loop
// calls Drain() once a frame on the main thread, which runs what was posted, in order. Services
// stay free of the engine this way; the app owns one queue and passes it to each service.
//
//   platform::services::MainThreadQueue queue;
//   WebAssetLoader loader(queue, options);
//   // each frame:
//   queue.Drain();
//
// Tests drain by hand, so delivery happens exactly where the test says.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace platform::services {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  // Any thread.
  void Post(Task task);

  // Main thread. Runs the tasks posted before this call, in order; tasks they post run at the next
  // Drain, so one drain never loops forever. Returns how many ran.
  size_t Drain();

  // Any thread.
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Task> tasks_;
};

}  // namespace platform::services
