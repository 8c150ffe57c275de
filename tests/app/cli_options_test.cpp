/*
 * Checks ParseCli from both sides: a full command line whose values must land in their fields, and
 * a table of refused ones whose messages must match word for word. The CliProgram passed in
 * decides which options are known, so the same argument can be read for one program and refused
 * for the other.
 */
#include "app/cli_options.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

// With the flag set, --seed and --offline are read; without it they are unknown options. Both
// programs know --data and --data-dir.
const CliProgram kSim{"gravelhorn_sim", true};
const CliProgram kGame{"gravelhorn", false};

TEST(CliOptions, ReadsEveryOptionOfTheDriver) {
  std::string err;
  auto o = ParseCli(kSim,
                    {"--data", "d.json", "--data-dir", "dir", "--seed", "7", "--battles", "3",
                     "--policy", "tutorial", "--fps", "30", "--screenshot", "a.png", "--at", "2.5",
                     "--seconds", "120", "--offline"},
                    err);
  // A refusal must end the test here, since the lines below dereference `o`.
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->dataFile, "d.json");
  EXPECT_EQ(o->dataDir, "dir");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->battles, 3);
  EXPECT_EQ(o->policy, "tutorial");
  EXPECT_EQ(o->fps, 30);
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_DOUBLE_EQ(o->screenshotAt, 2.5);
  EXPECT_DOUBLE_EQ(o->seconds, 120);
  EXPECT_TRUE(o->offline);
  // No arguments at all is a valid command line. Its 0 seconds mean no limit, whereas a typed
  // --seconds 0 is refused in the table below.
  auto plain = ParseCli(kSim, {}, err);
  ASSERT_TRUE(plain) << err;
  EXPECT_FALSE(plain->offline);
  EXPECT_EQ(plain->seconds, 0);  // no limit
}

// Numbers must be valid as a whole: 2x is not read as 2, and -1 does not wrap round to a large
// seed. The floating-point words nan and inf are refused as well.
TEST(CliOptions, RefusesOddValuesWithAMessage) {
  struct Case {
    CliProgram cli;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {kSim, {"--battles", "0"}, "--battles needs a whole number from 1 to 100000, not '0'"},
      {kSim, {"--battles", "2x"}, "--battles needs a whole number from 1 to 100000, not '2x'"},
      {kSim, {"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
      {kSim, {"--policy", "greedy"}, "--policy must be tutorial or steady, not 'greedy'"},
      {kSim, {"--fps", "0"}, "--fps needs a whole number from 1 to 1000, not '0'"},
      {kSim, {"--at", "nan"}, "--at needs a number of seconds, 0 or more, not 'nan'"},
      {kSim, {"--seconds", "0"}, "--seconds needs a number of seconds above 0, not '0'"},
      {kSim, {"--seconds", "-5"}, "--seconds needs a number of seconds above 0, not '-5'"},
      {kSim, {"--seconds", "inf"}, "--seconds needs a number of seconds above 0, not 'inf'"},
      {kSim, {"--seconds"}, "--seconds needs a value"},
      {kGame, {"--offline"}, "unknown option '--offline' (see --help)"},
      {kSim, {"--data"}, "--data needs a value"},
      // An empty path would quietly mean the default data file or the player's own folder.
      {kSim, {"--data", ""}, "--data needs a file, not an empty text"},
      {kGame, {"--data", ""}, "--data needs a file, not an empty text"},
      {kSim, {"--data-dir", ""}, "--data-dir needs a directory, not an empty text"},
      {kGame, {"--data-dir", ""}, "--data-dir needs a directory, not an empty text"},
      {kSim, {"--screenshot", ""}, "--screenshot needs a file, not an empty text"},
      {kGame, {"--seed", "3"}, "unknown option '--seed' (see --help)"},
      {kGame, {"stray"}, "unknown option 'stray' (see --help)"},
  };
  // `err` starts empty for each row, so a message left by the row before cannot satisfy the
  // comparison.
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(ParseCli(c.cli, c.args, err));
    EXPECT_EQ(err, c.message);
  }
}

}  // namespace
}  // namespace gh
