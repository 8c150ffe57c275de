// The analytics service's dependency check on the desktop: its file in the data directory can
// be opened for appending, or the named reason why not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/analytics.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Checks the event log's dependency test against real paths in a scratch folder: one that can be
// written, and one for each reason it can be refused. The folder is named after the process, so
// test programs running side by side do not share it, and it is emptied before use and removed
// afterwards.
class AnalyticsDependencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gravelhorn-analytics-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // Without write permission on this folder its contents could not be removed. The error code
    // overload matters too: a test that never made the folder must not throw here.
    fs::permissions(dir / "locked", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_F(AnalyticsDependencyTest, TheFileMustOpenForAppendingElseTheReasonIsNamed) {
  fs::create_directories(dir / "a-folder.jsonl");
  fs::create_directories(dir / "locked");
  // Read and execute leave the folder open to lookups but forbid creating a file in it.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // The superuser writes through permissions; the kernel's own tree refuses even it.
  const fs::path unwritable =
      ::geteuid() == 0 ? fs::path("/sys/gravelhorn-analytics.jsonl") : dir / "locked" / "a.jsonl";
  struct Case {
    fs::path path;
    AnalyticsDependencyStatus status;
    const char* name;
  };
  const Case cases[] = {
      {dir / "analytics.jsonl", AnalyticsDependencyStatus::Available, "Available"},
      {dir / "missing" / "analytics.jsonl", AnalyticsDependencyStatus::NoDataDirectory,
       "NoDataDirectory"},
      {dir / "a-folder.jsonl", AnalyticsDependencyStatus::NotAFile, "NotAFile"},
      {unwritable, AnalyticsDependencyStatus::NotWritable, "NotWritable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    JsonLinesEventLog log(c.path.string());
    // The check hands back a future; get waits for its result.
    EXPECT_EQ(log.CheckDependenciesAsync().get(), c.status);
    EXPECT_STREQ(AnalyticsDependencyStatusName(c.status), c.name);
  }
  EXPECT_TRUE(fs::exists(dir / "analytics.jsonl")) << "the check makes the file";
}

TEST_F(AnalyticsDependencyTest, TheCheckLeavesWhatIsAlreadyWrittenAlone) {
  const fs::path file = dir / "analytics.jsonl";
  {
    JsonLinesEventLog log(file.string());
    log.LogEvent("finish_level1");
    // The check falls between two writes on purpose: had it truncated the file, the first line
    // read back would not be finish_level1.
    ASSERT_EQ(log.CheckDependenciesAsync().get(), AnalyticsDependencyStatus::Available);
    log.LogEvent("finish_level2");
  }
  std::ifstream in(file);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_NE(first.find("finish_level1"), std::string::npos);
  EXPECT_NE(second.find("finish_level2"), std::string::npos);
}

}  // namespace
}  // namespace gh
