// The installed game: `cmake --install` lays out the programs and the data file, and the
// installed headless driver, started from another folder, plays on the installed data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell_run.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

using testing::ShellRun;

// With the messages read among the output.
ShellRun Shell(const std::string& command) {
  return testing::RunShell(command + " 2>&1");
}

TEST(Install, TheInstalledDriverPlaysFromAnyFolderOnTheInstalledData) {
  const fs::path root =
      fs::temp_directory_path() / ("gravelhorn-install-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path prefix = root / "prefix", elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);
  const ShellRun install = Shell("\"" + std::string(GRAVELHORN_CMAKE_COMMAND) + "\" --install \"" +
                                 GRAVELHORN_BINARY_DIR + "\" --prefix \"" + prefix.string() + "\"");
  ASSERT_EQ(install.status, 0) << install.out;
  const fs::path data = prefix / "share/gravelhorn/game.json";
  for (const fs::path& file : {prefix / "bin/gravelhorn", prefix / "bin/gravelhorn_sim", data,
                               prefix / "share/gravelhorn/remote_config.json"})
    EXPECT_TRUE(fs::exists(file)) << file;

  const std::string play = "cd \"" + elsewhere.string() + "\" && \"" +
                           (prefix / "bin/gravelhorn_sim").string() +
                           "\" --battles 1 --data-dir \"" + (root / "progress").string() + "\"";
  const ShellRun played = Shell(play);
  ASSERT_EQ(played.status, 0) << played.out;
  EXPECT_NE(played.out.find("\"battles\":1"), std::string::npos) << played.out;

  // The installed file is the one read: broken, it is refused by its installed name.
  std::ofstream(data, std::ios::trunc) << "{";
  const ShellRun refused = Shell(play);
  EXPECT_EQ(refused.status, 2) << refused.out;
  EXPECT_NE(refused.out.find(data.string() + ": malformed JSON"), std::string::npos) << refused.out;
  fs::remove_all(root);
}

}  // namespace
}  // namespace gh
