// A directory of its own per test and a SQLite store in it, for the tests of the store on disk.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_preference_store.h"

namespace gh {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "gh-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class SqliteStore : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Log::ClearRecent();
    ASSERT_FALSE(dir_.path().empty());
  }
  void TearDown() override { Log::SetStderr(true); }

  std::unique_ptr<SqlitePreferenceStore> Open() {
    std::string error;
    auto store = SqlitePreferenceStore::Open(path_.string(), &error);
    EXPECT_TRUE(store) << error;
    return store;
  }

  TempDir dir_;
  fs::path path_ = dir_.path() / "progress.db";
};

}  // namespace gh
