/*
 * Passes tasks between threads through one vector under a mutex.
 */
#include "engine/main_thread_queue.h"

namespace gh {

void MainThreadQueue::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  // Runs with the mutex released, so a task can post again without deadlocking.
  for (auto& task : batch) task();
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

bool MainThreadPoster::Post(std::function<void()> task) const {
  // The shared pointer keeps the queue alive until the post is done.
  std::shared_ptr<MainThreadQueue> queue = queue_.lock();
  if (!queue) return false;
  queue->Post(std::move(task));
  return true;
}

}  // namespace gh
