/*
 * The mutex covers only changes to the list: Drain swaps it out and runs the batch unlocked, so a
 * task may Post without deadlocking.
 */
#include "platform/services/main_thread_queue.h"

namespace platform::services {

void MainThreadQueue::Post(Task task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
  std::deque<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  for (Task& task : batch) task();
  return batch.size();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace platform::services
