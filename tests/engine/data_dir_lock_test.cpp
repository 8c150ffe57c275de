// One process on a data directory at a time; the second is told which process has it.
#include "engine/data_dir_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace gh {
namespace {

namespace fs = std::filesystem;

// Forks a child that takes the lock and holds it while the parent tries the same directory. The
// child answers on ready and then blocks on release, so the parent's attempt falls while the
// holder is alive.
TEST(DataDirLock, ASecondProcessIsRefusedWithTheHoldersNumberUntilTheFirstEnds) {
  std::string pattern = (fs::temp_directory_path() / "gh-lock-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path dir = pattern;
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    std::string error;
    auto lock = DataDirLock::Acquire(dir, &error);
    char c = lock ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1 || read(release[0], &c, 1) != 1) _exit(2);
    // _exit runs no destructors, so the lock is given up by the process ending, not by cleanup of
    // the lock object.
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');

  std::string error;
  EXPECT_FALSE(DataDirLock::Acquire(dir, &error));
  // Searching backwards from position 0 can match only there, which makes this a prefix check.
  EXPECT_EQ(error.rfind(dir.string() + ": in use by process " + std::to_string(holder), 0), 0u)
      << error;
  EXPECT_NE(error.find("one copy of the game at a time"), std::string::npos) << error;

  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  waitpid(holder, &status, 0);
  EXPECT_TRUE(DataDirLock::Acquire(dir, &error)) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace gh
