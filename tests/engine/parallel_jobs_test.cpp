// Start-up jobs on a few threads: each runs once, and a failure stops the rest and reaches the
// caller.
#include "engine/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace gh {
namespace {

TEST(RunJobs, EveryJobRunsExactlyOnce) {
  for (size_t count : {size_t{0}, size_t{1}, size_t{257}})
    for (size_t threads : {size_t{1}, size_t{4}, size_t{64}}) {
      std::vector<std::atomic<int>> runs(count);
      RunJobs(
          count, [&runs](size_t i) { ++runs[i]; }, threads);
      for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(runs[i], 1) << "job " << i << " of " << count << " on " << threads;
    }
}

TEST(RunJobs, TheFirstFailureStopsTheJobsAfterItAndReachesTheCaller) {
  std::vector<int> ran;
  auto job = [&ran](size_t i) {
    ran.push_back(int(i));
    if (i == 3) throw std::runtime_error("job 3 broke");
  };
  try {
    RunJobs(10, job, 1);  // one thread: the order is the index order
    FAIL() << "the failure was swallowed";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "job 3 broke");
  }
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace gh
