// The headless driver end to end: real data, a real store on disk, the real executable.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data_dir.h"
#include "engine/data_dir_lock.h"
#include "engine/sqlite_preference_store.h"
#include "pinned_figures.h"
#include "shell_run.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

using RunResult = testing::ShellRun;

// `stderrToo`: the messages are read with the figures. A run is stopped after `limit` seconds, so
// a hang fails the test instead of stalling the suite.
RunResult RunSim(const std::string& args, bool stderrToo = false, int limit = 120) {
  std::string cmd = "timeout -s KILL " + std::to_string(limit) + " " +
                    std::string(GRAVELHORN_SIM_PATH) + " " + args +
                    (stderrToo ? " 2>&1" : " 2>/dev/null");
  return testing::RunShell(cmd);
}

nlohmann::json LastLine(const std::string& out) {
  std::istringstream in(out);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return nlohmann::json::parse(last);
}

fs::path FreshDir(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("gravelhorn-sim-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

// The fixed run prints the pinned figures (pinned_figures.h says when and how to update them),
// and a second run prints every figure the same, wall time aside.
TEST(Sim, TheFixedRunPrintsThePinnedFiguresEveryTime) {
  const nlohmann::json pinned = nlohmann::json::parse(testing::kPinnedRunFigures);
  std::string figures[2];
  for (int run = 0; run < 2; ++run) {
    fs::path dir = FreshDir("pinned" + std::to_string(run));
    RunResult r = RunSim(std::string(testing::kPinnedRunArguments) + " --data-dir " + dir.string());
    fs::remove_all(dir);
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = LastLine(r.out);
    for (const auto& [figure, value] : pinned.items()) {
      ASSERT_TRUE(j.contains(figure)) << figure << " is not among the figures";
      EXPECT_EQ(j[figure], value) << figure;
    }
    j.erase("wall_seconds");
    figures[run] = j.dump();
  }
  EXPECT_EQ(figures[0], figures[1]);
}

// The tutorial's chain through the tab bar: a lost first battle opens the upgrade tab, its food
// upgrade opens every tab, the battle tab ends the tutorial; only the reward screen pays coins.
TEST(Sim, TheTutorialPlayerFollowsThePointersToTheLastStep) {
  fs::path dir = FreshDir("tutorial");
  RunResult r = RunSim("--battles 10 --seed 1 --policy tutorial --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_EQ(j["battles"], 10);
  EXPECT_EQ(j["tutorialStep"], 5);
  EXPECT_EQ(j["foodProduceStage"], 1);  // the pointer's one upgrade, nothing more
  EXPECT_EQ(j["baseHPStage"], 0);
  EXPECT_EQ(j["unlockedSlots"], 1);
  EXPECT_EQ(j["cardsOwned"], 0);
  EXPECT_GT(j["coinCache"].get<double>(), 0);
  fs::remove_all(dir);
}

TEST(Sim, ASteadyPlayerWinsAndMovesOnThroughTheEnemyStages) {
  fs::path dir = FreshDir("steady");
  RunResult r = RunSim("--battles 10 --seed 1 --policy steady --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_EQ(j["battles"], 10);
  EXPECT_GT(j["wins"].get<int>(), 0);
  EXPECT_GT(j["enemyStage"].get<int>(), 0);
  fs::remove_all(dir);
}

// The x2 and bonus-food ads, and the shop's free gems: more than a full counter's five free ads
// were paid, so the counter ran down and came back on the simulated clock.
TEST(Sim, ASteadyPlayerWatchesRewardedAdsAndTheFreeAdCounterRecovers) {
  fs::path dir = FreshDir("ads");
  RunResult r =
      RunSim("--battles 50 --seed 7 --policy steady --data-dir " + dir.string(), false, 600);
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_GT(j["adsRewarded"].get<int>(), 0);
  EXPECT_GE(j["adsShown"].get<int>(), j["adsRewarded"].get<int>());
  EXPECT_EQ(j["gemsFromAds"].get<int>() % 10, 0);
  EXPECT_GT(j["gemsFromAds"].get<int>(), 5 * 10);
  EXPECT_LT(j["freeAdsNumber"].get<int>(), 5);
  fs::remove_all(dir);
}

// A whole game from an empty store: the bot spends between battles through the tabs, evolves
// round all five ages and back to the first, never loses 30 battles in a row, and no age is a
// hundred easy wins long. The run is a minute of play; the sanitizer build leaves it out.
TEST(Sim, ASteadyPlayerGoesRoundTheAgesWithAChallengeInEach) {
#if GRAVELHORN_SANITIZED
  GTEST_SKIP() << "six hundred battles are too slow under the sanitizers";
#endif
  fs::path dir = FreshDir("round");
  RunResult r =
      RunSim("--battles 600 --seed 7 --policy steady --data-dir " + dir.string(), false, 600);
  fs::remove_all(dir);
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_EQ(j["battles"], 600);
  EXPECT_GE(j["evolutions"].get<int>(), 5);  // past the last age and into the first again
  const auto reached = j["ageReachedAt"].get<std::vector<int>>();
  ASSERT_EQ(reached.size(), 5u);
  EXPECT_EQ(reached[0], 0);
  for (size_t age = 1; age < reached.size(); ++age) EXPECT_GT(reached[age], reached[age - 1]);
  EXPECT_LT(j["longestLossStreak"].get<int>(), 30);
  for (int streak : j["longestEasyWinStreak"].get<std::vector<int>>()) EXPECT_LT(streak, 100);
  EXPECT_GT(j["unlockedSlots"].get<int>(), 0);
  EXPECT_GT(j["cardsOwned"].get<int>(), 0);
  EXPECT_GE(j["cardLevels"].get<int>(), j["cardsOwned"].get<int>());
  EXPECT_TRUE(j.contains("foodProduceStage") && j.contains("baseHPStage"));
}

TEST(Sim, WritesAScreenshotOfTheFirstBattle) {
  fs::path dir = FreshDir("shot");
  fs::path png = dir / "battle.png";
  RunResult r = RunSim("--battles 1 --seed 1 --screenshot " + png.string() +
                       " --at 10 --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  fs::remove_all(dir);
}

TEST(Sim, RefusesABrokenDataFileAndLeavesTheStoreAlone) {
  fs::path dir = FreshDir("broken");
  ASSERT_EQ(RunSim("--battles 1 --data-dir " + dir.string()).status, 0);
  fs::path store = dir / "progress.db";
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string before = bytes(store);
  fs::path bad = dir / "broken.json";
  std::ofstream(bad) << "{ \"stageConfig\": [ }";
  RunResult r = RunSim("--data " + bad.string() + " --data-dir " + dir.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(bytes(store), before);
  fs::remove_all(dir);
}

// Files that once crashed the driver with a raw exception or kept it waiting for ever.
TEST(Sim, DataFilesThatCrashedOrHungAreRefusedWithStatusTwo) {
  fs::path dir = FreshDir("odd-data");
  fs::create_directories(dir);
  const fs::path huge = dir / "huge.json", fifo = dir / "pipe.json";
  std::ofstream(huge) << "[[2e+308]]";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string data;
    std::string message;
  } cases[] = {
      {huge.string(), huge.string() + ": [0][0]: a number out of the range of a 64-bit float"},
      {fifo.string(), fifo.string() + ": not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {dir.string(), dir.string() + ": not a regular file"},
      {"''", "--data needs a file, not an empty text"},
  };
  for (const auto& c : cases) {
    RunResult r = RunSim("--data " + c.data + " --data-dir " + (dir / "progress").string(), true);
    EXPECT_EQ(r.status, 2) << c.data;
    EXPECT_EQ(r.out, "gravelhorn_sim: " + c.message + "\n");
  }
  EXPECT_EQ(RunSim("--data-dir ''", true).out,
            "gravelhorn_sim: --data-dir needs a directory, not an empty text\n");
  EXPECT_FALSE(fs::exists(dir / "progress"));
  fs::remove_all(dir);
}

// Writes a 64-bit float into the store as the store keeps it, as another program could.
void StoreFloatBits(const fs::path& store, const std::string& key, double value) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  const std::string sql =
      "UPDATE prefs SET value = " + std::to_string(std::bit_cast<int64_t>(value)) +
      " WHERE key = '" + key + "'";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);
}

double StoredFloat(const fs::path& store, const std::string& key) {
  sqlite3* db = nullptr;
  int64_t bits = 0;
  if (sqlite3_open(store.c_str(), &db) == SQLITE_OK) {
    const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
          *static_cast<int64_t*>(out) = std::stoll(values[0]);
          return 0;
        },
        &bits, nullptr);
  }
  sqlite3_close(db);
  return std::bit_cast<double>(bits);
}

// A file-size limit makes the write-ahead log hit the end of its room, as on a full disk, but
// without root: the store must get it going again and keep every coin the figures report.
TEST(Sim, ALogThatRunsOutOfRoomLosesNoCoin) {
  fs::path dir = FreshDir("log-room");
  ASSERT_EQ(RunSim("--battles 5 --seed 3 --data-dir " + dir.string()).status, 0);
  const std::string sim =
      std::string(GRAVELHORN_SIM_PATH) + " --battles 60 --seed 4 --data-dir " + dir.string();
  // An ignored SIGXFSZ stays ignored across exec: the writes past the limit fail instead.
  const std::string cmd = "sh -c \"trap '' XFSZ; ulimit -f 64; exec " + sim + "\" 2>/dev/null";
  const RunResult run = testing::RunShell(cmd);
  EXPECT_EQ(run.status, 0) << run.out;
  nlohmann::json j = LastLine(run.out);
  EXPECT_EQ(j["coinCache"].get<double>(), StoredFloat(dir / "progress.db", "CoinCache"));
  EXPECT_EQ(j["unsavedValues"], 0);
  fs::remove_all(dir);
}

TEST(Sim, CoinsThatAreNoNumberStartAgainAtZeroAndTheFiguresStayJson) {
  fs::path dir = FreshDir("nan");
  ASSERT_EQ(RunSim("--battles 1 --data-dir " + dir.string()).status, 0);
  StoreFloatBits(dir / "progress.db", "CoinCache", std::nan(""));
  RunResult r = RunSim("--battles 1 --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0);
  nlohmann::json j = LastLine(r.out);  // throws on "nan"
  EXPECT_TRUE(j["coinCache"].is_number());
  EXPECT_GE(j["coinCache"].get<double>(), 0);
  fs::remove_all(dir);
}

// Another program holding a write transaction all along: no battle waits for it, the notice is
// shown, and the unsaved values make the exit fail instead of vanishing.
TEST(Sim, AStoreHeldBusyAllAlongEndsWithTheNoticeAndStatusOne) {
  fs::path dir = FreshDir("busy");
  ASSERT_EQ(RunSim("--battles 1 --data-dir " + dir.string()).status, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "progress.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  RunResult r = RunSim("--battles 2 --data-dir " + dir.string(), true);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("gravelhorn_sim: progress not saved: "), std::string::npos) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_GT(j["unsavedValues"].get<int>(), 0);
  EXPECT_EQ(j["saveNoticeSeen"], true);
  fs::remove_all(dir);
}

TEST(Sim, ASecondCopyOnTheSameDataDirectoryIsRefused) {
  fs::path dir = FreshDir("locked");
  fs::create_directories(dir);
  std::string error;
  auto lock = DataDirLock::Acquire(dir, &error);
  ASSERT_TRUE(lock) << error;
  RunResult r = RunSim("--battles 1 --data-dir " + dir.string(), true);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "gravelhorn_sim: " + dir.string() + ": in use by process " +
                       std::to_string(::getpid()) + " (gravelhorn_test" +
                       "); one copy of the game at a time\n");
  EXPECT_FALSE(fs::exists(dir / "progress.db"));
  fs::remove_all(dir);
}

TEST(Sim, OddOptionsExitWithStatusTwo) {
  EXPECT_EQ(RunSim("--battles 0").status, 2);
  EXPECT_EQ(RunSim("--policy nobody").status, 2);
  EXPECT_EQ(RunSim("--help").status, 0);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

TEST(Sim, OfflineTheGameStandsStillBehindTheOverlayUntilTheRunsTimeIsUp) {
  fs::path dir = FreshDir("offline");
  RunResult r = RunSim("--offline --battles 1 --seconds 120 --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_EQ(j["battles"], 0);
  EXPECT_EQ(j["offline"], true);
  EXPECT_EQ(j["timeScale"], 0);
  EXPECT_DOUBLE_EQ(j["sim_seconds"].get<double>(), 120);
  fs::remove_all(dir);
}

TEST(Sim, SecondsEndAnyRunAndOnlineTheGamePlaysOn) {
  fs::path dir = FreshDir("seconds");
  RunResult r = RunSim("--battles 1000 --seconds 300 --data-dir " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json j = LastLine(r.out);
  EXPECT_GE(j["battles"].get<int>(), 1);
  EXPECT_LT(j["battles"].get<int>(), 1000);
  EXPECT_DOUBLE_EQ(j["sim_seconds"].get<double>(), 300);
  EXPECT_EQ(j["offline"], false);
  EXPECT_EQ(j["timeScale"], 1);
  fs::remove_all(dir);
}

TEST(Sim, TheRemoteConfigurationIsFetchedFromTheDataFilesDocumentAndStored) {
  fs::path dir = FreshDir("remote");
  fs::create_directories(dir);
  // A copy of the data file beside a document of its own.
  {
    std::ifstream in(std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json");
    std::ofstream(dir / "game.json") << in.rdbuf();
    std::ofstream(dir / "remote_config.json") << R"({"CausingtInterstitialOn": 45.8,
        "CausingtInterstitialOffsetMin": 3, "CausingtInterstitialOffsetMax": 60,
        "CausingtInterstitialShowCount": 2})";
  }
  RunResult r = RunSim("--battles 1 --data " + (dir / "game.json").string() + " --data-dir " +
                       (dir / "store").string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream log(LogFilePath(dir / "store"));
  std::string text((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(text.find("[info] Remote data loaded and ready (last fetch time "), std::string::npos);
  std::string error;
  auto store = SqlitePreferenceStore::Open(PreferenceFilePath(dir / "store").string(), &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("CausingtInterstitialOn"), 45);
  EXPECT_EQ(store->GetInt("CausingtInterstitialShowCount"), 2);
  store.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace gh
