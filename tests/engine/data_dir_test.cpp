// Choosing and creating the data directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/data_dir.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Checks the choice of a path from strings handed in, which needs no change to the environment,
// and then the creation of directories under a fresh temporary root.
TEST(DataDir, ChoosesTheOptionThenXdgThenHome) {
  struct Case {
    const char* option;
    const char* xdg;
    const char* home;
    const char* expected;  // null: refused
  };
  // An empty or relative xdg is passed over in favour of home, but an empty option is refused
  // outright even though xdg and home could both serve.
  const Case cases[] = {
      {"saves", "/xdg", "/home/p", "saves"},
      {"/tmp/run 1", nullptr, nullptr, "/tmp/run 1"},
      {nullptr, "/xdg", "/home/p", "/xdg/gravelhorn"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/gravelhorn"},
      {nullptr, "", "/home/p", "/home/p/.local/share/gravelhorn"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/gravelhorn"},
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, "", nullptr},
      {"", "/xdg", "/home/p", nullptr},
  };
  for (const Case& c : cases) {
    std::string error;
    auto dir = ChooseDataDir(c.option, c.xdg, c.home, &error);
    if (c.expected) {
      ASSERT_TRUE(dir) << error;
      EXPECT_EQ(*dir, fs::path(c.expected));
    } else {
      EXPECT_FALSE(dir);
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(DataDir, CreatesMissingParentsAndRefusesAFile) {
  std::string pattern = (fs::temp_directory_path() / "gh-datadir-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  fs::path root = pattern;
  std::string error;
  EXPECT_TRUE(CreateDataDir(root / "a" / "b", &error)) << error;
  EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
  EXPECT_TRUE(CreateDataDir(root / "a" / "b", &error)) << error;  // already there
  // The unnamed stream is destroyed at the end of the statement, so the file is written and closed
  // before the next call.
  std::ofstream(root / "file") << "x";
  EXPECT_FALSE(CreateDataDir(root / "file", &error));
  EXPECT_NE(error.find("file"), std::string::npos) << error;
  EXPECT_FALSE(CreateDataDir(root / "file" / "below", &error));
  // Nothing has created "c" yet, so finding the directory afterwards shows that resolving creates
  // the path as well as choosing it.
  auto resolved = ResolveDataDir((root / "c").c_str(), &error);
  ASSERT_TRUE(resolved) << error;
  EXPECT_EQ(PreferenceFilePath(*resolved), root / "c" / "progress.db");
  EXPECT_TRUE(fs::is_directory(root / "c"));
  fs::remove_all(root);
}

}  // namespace
}  // namespace gh
