// Work handed to the main thread from any other: a background fetch posts its continuation here
// and the scene runs it at the start of its next frame. Posting is safe from any thread; draining
// happens on the main thread only.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace gh {

class MainThreadQueue {
 public:
  void Post(std::function<void()> task);
  // Runs what was posted before the call, in posting order; work posted while it runs waits for
  // the next drain, so a task that posts another cannot hold a frame forever.
  void Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

// A way to post to a scene's queue that stays safe after the scene has gone: a post then does
// nothing. Copyable into a worker thread's callback.
class MainThreadPoster {
 public:
  MainThreadPoster() = default;
  explicit MainThreadPoster(std::weak_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}
  // False when the queue is gone and the task was dropped.
  bool Post(std::function<void()> task) const;

 private:
  std::weak_ptr<MainThreadQueue> queue_;
};

}  // namespace gh
