// Finding the data file without --data: the installed one beside the program first, then the
// source tree's; a missing file names every place searched.
#include "app/data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gh {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() {
    fs::remove_all(root);
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "source/data");
  }
  ~DataFileTest() override { fs::remove_all(root); }
  void Put(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
  }

  fs::path root = fs::temp_directory_path() / ("gravelhorn-datafile-" + std::to_string(getpid()));
  fs::path program = root / "prefix/bin/gravelhorn_sim";
  fs::path installed = root / "prefix/share/gravelhorn/game.json";
  fs::path inSource = root / "source/data/game.json";
};

TEST_F(DataFileTest, TheInstalledFileComesFirstThenTheSourceTrees) {
  const auto places = DataFilePlaces(program, root / "source");
  ASSERT_EQ(places, (std::vector<fs::path>{installed, inSource}));
  struct Case {
    bool installedThere, sourceThere;
    fs::path found;
  };
  for (const Case& c :
       {Case{true, true, installed}, Case{false, true, inSource}, Case{true, false, installed}}) {
    fs::remove(installed);
    fs::remove(inSource);
    if (c.installedThere) Put(installed);
    if (c.sourceThere) Put(inSource);
    std::string error;
    auto found = FindDataFile(places, &error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(*found, c.found);
  }
}

TEST_F(DataFileTest, AMissingFileNamesEveryPlaceSearched) {
  std::string error;
  EXPECT_FALSE(FindDataFile(DataFilePlaces(program, root / "source"), &error));
  EXPECT_EQ(error, "no data file found; looked for " + installed.string() + ", " +
                       inSource.string() + " (name one with --data FILE)");
  // A program that cannot tell where it lives still looks in the source tree.
  EXPECT_EQ(DataFilePlaces({}, root / "source"), std::vector<fs::path>{inSource});
}

}  // namespace
}  // namespace gh
