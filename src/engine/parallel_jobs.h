// Independent jobs spread over a few threads, for the start-up work that has many (drawing the
// sprites, synthesising the clips).
#pragma once

#include <cstddef>
#include <functional>

namespace gh {

// Runs job(i) for every i below `count` on up to `maxThreads` threads, the caller's among them,
// each thread taking the next index in turn. Once a job has thrown, no further job starts, and
// the first exception is rethrown when every thread has stopped.
void RunJobs(size_t count, const std::function<void(size_t)>& job, size_t maxThreads = 8);

}  // namespace gh
