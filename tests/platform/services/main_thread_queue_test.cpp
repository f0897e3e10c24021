/*
 * Checks that a queue keeps closures posted from several threads and runs them, in posting order,
 * on the thread that drains it. A drain takes what was waiting when it began and returns how many
 * tasks it ran.
 */
#include "platform/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform::services {
namespace {

TEST(MainThreadQueueTest, RunsPostedTasksInOrderOnlyWhenDrained) {
  MainThreadQueue queue;
  std::vector<int> seen;
  queue.Post([&] { seen.push_back(1); });
  queue.Post([&] {
    seen.push_back(2);
    queue.Post([&] { seen.push_back(3); });  // posted while draining: next drain
  });
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, TasksFromOtherThreadsRunOnTheDrainingThread) {
  MainThreadQueue queue;
  const auto main_id = std::this_thread::get_id();
  int ran_on_main = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        // A plain int is enough here: the increments happen inside Drain, on this thread and after
        // the joins, not in the workers.
        queue.Post([&] { ran_on_main += std::this_thread::get_id() == main_id; });
      }
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_EQ(queue.Drain(), 400u);
  EXPECT_EQ(ran_on_main, 400);
}

}  // namespace
}  // namespace platform::services
