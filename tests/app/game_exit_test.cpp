// The window game's exit status: progress left unsaved at the end is a failure, said on stderr.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gh {
namespace {

namespace fs = std::filesystem;

// Starts the game on SDL's offscreen driver with its stderr in a pipe.
pid_t StartGame(const fs::path& dataDir, int* stderrFd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("GRAVELHORN_ALLOW_OFFSCREEN", "1", 1);
    execl(GRAVELHORN_GAME_PATH, "gravelhorn", "--data-dir", dataDir.c_str(), nullptr);
    _exit(127);
  }
  close(fds[1]);
  *stderrFd = fds[0];
  return pid;
}

// Reads the stream until `text` has come or the stream ends; everything read so far. Gives up
// after two minutes of silence, so that a game that never says it fails the test.
std::string ReadUntil(int fd, const std::string& text) {
  std::string got;
  char buf[512];
  while (got.find(text) == std::string::npos) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 120'000) <= 0) break;
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, size_t(n));
  }
  return got;
}

TEST(Game, ProgressLeftUnsavedAtTheEndIsAFailedExitWithAMessage) {
  const fs::path dir = fs::temp_directory_path() / ("gravelhorn-game-" + std::to_string(getpid()));
  fs::remove_all(dir);
  // A player's progress, then another program holding it in a write transaction.
  ASSERT_EQ(std::system((std::string(GRAVELHORN_SIM_PATH) + " --data-dir " + dir.string() +
                         " >/dev/null 2>&1")
                            .c_str()),
            0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "progress.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  int err = -1;
  const pid_t game = StartGame(dir, &err);
  ASSERT_GT(game, 0);
  // The first write of the loaded game finds the store held; then the player closes the game.
  std::string out = ReadUntil(err, "progress is not being saved");
  const bool told =
      out.find("progress is not being saved: database is locked") != std::string::npos;
  // SDL turns SIGTERM into a quit, as closing the window does.
  kill(game, told ? SIGTERM : SIGKILL);
  out += ReadUntil(err, "\n~");  // to the end
  int status = 0;
  waitpid(game, &status, 0);
  close(err);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(told) << out;
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_NE(out.find("gravelhorn: progress not saved: " + (dir / "progress.db").string() + ": "),
            std::string::npos)
      << out;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace gh
