// The progress store when the system is against it: a disk that fills up, a store another
// program holds locked, a read-only directory. Nothing set is lost while the process lives:
// what the disk refuses stays in memory, counted as unsaved, and is written when it can be.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_preference_store.h"
#include "sqlite_store_fixture.h"

namespace gh {
namespace {

int CountLog(const std::string& part) {
  int n = 0;
  for (const LogEntry& e : Log::Recent()) n += e.message.find(part) != std::string::npos;
  return n;
}

// Runs `body` in a child process (whose file-size limit stands in for a full disk without
// touching the machine's disks) and returns its exit status; the body returns its own.
int InChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    Log::SetStderr(false);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The write-ahead log grows with every set until the disk has no room for it; a checkpoint
// lets it start again from its beginning, in the room it already has.
TEST_F(SqliteStore, ALogThatFillsTheDiskStartsOverAndEverySetIsWritten) {
  Open()->SetInt("start", 1);  // the database file exists, with its first pages
  const int status = InChild([&] {
    LimitFileSize(64 * 1024);
    std::string error;
    auto store = SqlitePreferenceStore::Open(path_.string(), &error);
    if (!store) return 10;
    for (int i = 0; i < 400; ++i) store->SetInt("coins" + std::to_string(i % 40), i);
    if (store->UnsavedCount() != 0) return 11;
    return store->Flush(&error) ? 0 : 12;
  });
  ASSERT_EQ(status, 0) << "10: no store, 11: values left unsaved, 12: the final flush failed";
  auto store = Open();
  for (int k = 0; k < 40; ++k) EXPECT_EQ(store->GetInt("coins" + std::to_string(k)), 360 + k);
}

// A disk that has no room even for the database: the values wait in memory, the log says so
// once, and the first retry after the disk has room again writes them all.
TEST_F(SqliteStore, WhatAFullDiskRefusesWaitsInMemoryUntilItHasRoom) {
  Open()->SetInt("start", 1);
  const std::string big(20000, 'x');
  const int status = InChild([&] {
    LimitFileSize(64 * 1024);
    std::string error;
    auto store = SqlitePreferenceStore::Open(path_.string(), &error);
    if (!store) return 10;
    for (int i = 0; i < 6; ++i) store->SetString("page" + std::to_string(i), big);
    store->SetFloat("CoinCache", 1396);
    if (store->UnsavedCount() == 0) return 11;  // the limit was not reached: no test
    if (store->SaveProblem().empty()) return 12;
    if (store->GetFloat("CoinCache") != 1396 || store->GetString("page5") != big) return 13;
    if (CountLog("progress is not being saved") != 1) return 14;
    store->RetryUnsaved();  // still full
    if (store->UnsavedCount() == 0) return 15;
    LimitFileSize(RLIM_INFINITY);  // room again
    store->RetryUnsaved();
    if (store->UnsavedCount() != 0 || !store->SaveProblem().empty()) return 16;
    if (CountLog("progress is being saved again") != 1) return 17;
    _exit(0);  // killed, in effect: no flush, no close
  });
  ASSERT_EQ(status, 0) << "see the numbered checks in the child";
  auto store = Open();
  EXPECT_EQ(store->GetFloat("CoinCache"), 1396);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(store->GetString("page" + std::to_string(i)), big) << i;
}

// Another program in a write transaction: no set waits for it; the values are written at the
// first retry after it lets go.
TEST_F(SqliteStore, ABusyStoreKeepsTheSetsAndWritesThemOnceFree) {
  auto store = Open();
  store->SetInt("gems", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int i = 0; i < 20; ++i) store->SetInt("gems", 100 + i);
  store->SetFloat("CoinCache", 240);
  EXPECT_EQ(store->UnsavedCount(), 2u);
  EXPECT_EQ(store->SaveProblem(), "database is locked");
  EXPECT_EQ(store->GetInt("gems"), 119);
  store->RetryUnsaved();
  EXPECT_EQ(store->UnsavedCount(), 2u);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store->RetryUnsaved();
  EXPECT_EQ(store->UnsavedCount(), 0u);
  EXPECT_EQ(store->SaveProblem(), "");
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("gems"), 119);
  EXPECT_EQ(store->GetFloat("CoinCache"), 240);
}

// Makes a directory read-only for this process: a read-only bind mount for root (whom file
// modes do not stop), the modes for anyone else. Undone when it goes.
class ReadOnly {
 public:
  explicit ReadOnly(const fs::path& dir) : dir_(dir) {
    if (geteuid() == 0) {
      mounted_ = mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0;
      if (mounted_ &&
          mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        umount2(dir.c_str(), MNT_DETACH);
        mounted_ = false;
      }
      ok_ = mounted_;
    } else {
      for (const auto& entry : fs::directory_iterator(dir)) chmod(entry.path().c_str(), 0444);
      ok_ = chmod(dir.c_str(), 0555) == 0;
    }
  }
  ~ReadOnly() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    if (geteuid() != 0) {
      chmod(dir_.c_str(), 0755);
      for (const auto& entry : fs::directory_iterator(dir_)) chmod(entry.path().c_str(), 0644);
    }
  }
  bool ok() const { return ok_; }

 private:
  fs::path dir_;
  bool mounted_ = false;
  bool ok_ = false;
};

std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// Found out at start, said once, and every set kept in memory; the files stay as they were.
TEST_F(SqliteStore, AReadOnlyDirectoryOpensTheStoreReadOnly) {
  const struct {
    const char* what;
    bool withStore;
  } cases[] = {{"a player's progress", true}, {"a first start", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::ClearRecent();
    fs::remove_all(dir_.path() / "d");
    const fs::path dir = dir_.path() / "d";
    fs::create_directories(dir);
    const fs::path path = dir / "progress.db";
    if (c.withStore) {
      std::string error;
      SqlitePreferenceStore::Open(path.string(), &error)->SetInt("gems", 30);
    }
    const auto before = Files(dir);
    ReadOnly readOnly(dir);
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a read-only directory here";
    std::string error;
    auto store = SqlitePreferenceStore::Open(path.string(), &error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->GetInt("gems"), c.withStore ? 30 : 0);
    // The real cause: the file system (as root) or the modes (as anyone else).
    EXPECT_NE(store->SaveProblem().find("read-only"), std::string::npos) << store->SaveProblem();
    EXPECT_EQ(
        CountLog("progress will not be saved: " + path.string() + ": " + store->SaveProblem()), 1);
    EXPECT_EQ(CountLog("not a preference store"), 0);
    for (int i = 0; i < 40; ++i) store->SetInt("gems", 31 + i);
    EXPECT_EQ(store->GetInt("gems"), 70);
    EXPECT_EQ(store->UnsavedCount(), 1u);
    store->RetryUnsaved();
    EXPECT_FALSE(store->Flush(&error));
    EXPECT_NE(error.find("1 values not saved"), std::string::npos) << error;
    EXPECT_EQ(CountLog("progress"), 1);  // one line, not one per set
    store.reset();
    EXPECT_EQ(Files(dir), before);
  }
}

}  // namespace
}  // namespace gh
