// The debug log: both levels reach memory and the log file, in order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log.h"

namespace gh {
namespace {

// Gives each test an emptied message list, a silent stderr and a temporary directory of its own.
// The log is reached through static calls, so its state outlives a test; TearDown therefore closes
// the file before removing the directory and turns stderr back on.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Log::ClearRecent();
    std::string pattern = (std::filesystem::temp_directory_path() / "gh-log-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir_ = pattern;
  }
  void TearDown() override {
    Log::CloseFile();
    Log::SetStderr(true);
    std::error_code ec;
    // The error_code form does not throw on a file system error, so a failed cleanup does not fail
    // the test.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string FileText() const {
    std::ifstream in(dir_ / "gravelhorn.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path dir_;
};

TEST_F(LogTest, KeepsRecentMessagesWithTheirLevel) {
  Log::Info("Fetching data...");
  Log::Error("Fetch failed. Using cached or default values.");
  ASSERT_EQ(Log::Recent().size(), 2u);
  EXPECT_EQ(Log::Recent()[0], (LogEntry{LogLevel::kInfo, "Fetching data..."}));
  EXPECT_EQ(Log::Recent()[1],
            (LogEntry{LogLevel::kError, "Fetch failed. Using cached or default values."}));
}

TEST_F(LogTest, ForgetsTheOldestBeyondItsCapacity) {
  // Messages are numbered from 0, so five too many push out 0 to 4 and leave "5" in front.
  for (size_t i = 0; i < Log::kRecentCapacity + 5; ++i) Log::Info(std::to_string(i));
  ASSERT_EQ(Log::Recent().size(), Log::kRecentCapacity);
  EXPECT_EQ(Log::Recent().front().message, "5");
  EXPECT_EQ(Log::Recent().back().message, std::to_string(Log::kRecentCapacity + 4));
}

TEST_F(LogTest, AppendsToTheFile) {
  std::string error;
  ASSERT_TRUE(Log::OpenFile((dir_ / "gravelhorn.log").string(), &error)) << error;
  Log::Info("Repeating function called!");
  Log::CloseFile();
  // The second opening must append; truncating would lose the first line.
  ASSERT_TRUE(Log::OpenFile((dir_ / "gravelhorn.log").string(), &error)) << error;
  Log::Error("Could not save LivesManager preferences: disk full");
  // The file is still open here, so the line must reach it without waiting for CloseFile.
  std::string text = FileText();
  size_t first = text.find("[info] Repeating function called!\n");
  size_t second = text.find("[error] Could not save LivesManager preferences: disk full\n");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  // Two newlines in all: opening the file adds no line of its own.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReported) {
  std::string error;
  EXPECT_FALSE(Log::OpenFile((dir_ / "missing" / "gravelhorn.log").string(), &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  // A failed opening must leave logging to memory at work.
  Log::Info("still logged");
  EXPECT_EQ(Log::Recent().back().message, "still logged");
}

}  // namespace
}  // namespace gh
