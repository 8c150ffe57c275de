/*
 * Shares out job indices among the caller and its helper threads through one atomic counter.
 */
#include "engine/parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace gh {

void RunJobs(size_t count, const std::function<void(size_t)>& job, size_t maxThreads) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex failureLock;
  std::exception_ptr failure;
  auto work = [&] {
    // The increment is atomic, so no two threads get the same index.
    for (size_t i = next++; i < count && !failed; i = next++) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard<std::mutex> hold(failureLock);
        if (!failure) failure = std::current_exception();
        failed = true;
      }
    }
  };
  // hardware_concurrency may return 0 when the number is unknown.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t threads = std::min({cores, std::max<size_t>(maxThreads, 1), count});
  std::vector<std::thread> helpers;
  // Starts at 1 because the caller works too: three threads need two helpers.
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  // The helpers use this function's locals, so they must end before it returns or throws.
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace gh
