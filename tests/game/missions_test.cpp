// Missions: progress in the store under their numbers, clamped at the target, and the chain of
// the current age's five missions.
#include <gtest/gtest.h>

#include "data_manager_test_support.h"

namespace gh::testing {
namespace {

// Covers missions at two levels: single records bound to a bare store, then the data manager that
// picks five of them for the player's age and moves an index along them. A record holds its number
// and target, while its progress lives in the store under "TaskProgress" plus the number, so
// records with the same number and store share it. Tests put the age and the chain index into the
// store before the data is loaded, because loading reads them.
DailyTaskItem Mission(int32_t id, double total, PreferenceStore& store) {
  DailyTaskItem m;
  m.taskID = id;
  m.taskTotal = total;
  m.BindStore(&store);
  return m;
}

TEST(DailyTaskItem, ProgressIsClampedAtTheTargetAndKeptUnderItsNumber) {
  MemoryPreferenceStore store;
  struct Case {
    double start;
    double add;
    double progress;
    bool complete;
  };
  // 95 + 20 = 115 is cut to 100, while 95 + 4.5 = 99.5 stays just short and incomplete. The last
  // row starts at the target and must not pass it.
  for (Case c : {Case{95, 20, 100, true}, Case{95, 5, 100, true}, Case{95, 4.5, 99.5, false},
                 Case{0, 0, 0, false}, Case{100, 1, 100, true}}) {
    DailyTaskItem m = Mission(19, 100, store);
    // The start value is written straight into the store, under the key NextProgress reads before
    // it adds.
    store.SetFloat("TaskProgress19", c.start);
    m.NextProgress(c.add);
    EXPECT_EQ(m.GetTaskProgress(), c.progress) << c.start << " + " << c.add;
    EXPECT_EQ(store.GetFloat("TaskProgress19"), c.progress);
    EXPECT_EQ(m.IsTaskComplete(), c.complete) << c.start << " + " << c.add;
  }
}

TEST(DailyTaskItem, ATargetOfZeroIsCompleteBeforeAnyProgress) {
  MemoryPreferenceStore store;
  EXPECT_TRUE(Mission(4, 0, store).IsTaskComplete());
  // Asking whether a mission is complete must not create its key.
  EXPECT_FALSE(store.HasKey("TaskProgress4"));
}

TEST(DailyTaskItem, ASpawnMissionOfTenIsCompleteAtTheTenthAndStaysThere) {
  MemoryPreferenceStore store;
  DailyTaskItem m = Mission(6, 10, store);
  for (int i = 0; i < 9; ++i) m.NextProgress(1);
  EXPECT_FALSE(m.IsTaskComplete());
  m.NextProgress(1);
  EXPECT_TRUE(m.IsTaskComplete());
  m.NextProgress(1);
  EXPECT_EQ(m.GetTaskProgress(), 10);
  m.Reset();
  // The default of -1 tells a stored zero from a missing key: Reset writes 0 and does not delete.
  EXPECT_EQ(store.GetFloat("TaskProgress6", -1), 0);
}

TEST(DailyTaskItem, ProgressIsReadAgainOnEveryCall) {
  MemoryPreferenceStore store;
  DailyTaskItem a = Mission(15, 100, store);
  DailyTaskItem b = Mission(15, 100, store);  // the same mission as seen from elsewhere
  a.NextProgress(30);
  EXPECT_EQ(b.GetTaskProgress(), 30);
}

std::vector<int32_t> Ids(const DataManager& d) {
  std::vector<int32_t> ids;
  // The list's order is kept, so a comparison checks the place of each mission in the chain as
  // well as its presence.
  for (const DailyTaskItem& t : d.currentDailyTaskList) ids.push_back(t.taskID);
  return ids;
}

TEST_F(DataManagerTest, EachAgeGetsItsThreeSpawnMissionsThenItsCoinAndKillMissions) {
  for (int32_t age = 0; age < 5; ++age) {
    Scene sc;
    // A fresh scene and store for each age, so nothing saved in one round reaches the next.
    MemoryPreferenceStore s;
    s.SetInt("PlayerStage", age);
    auto& d = sc.CreateObject("data").AddComponent<DataManager>(s, data);
    d.LoadData();
    const int32_t a = age;
    // Age 2 gives 6, 7, 8, 19, 20: three spawn missions for each age from 0 on, then two more for
    // each age from 15 on.
    EXPECT_EQ(Ids(d), (std::vector<int32_t>{3 * a, 3 * a + 1, 3 * a + 2, 2 * a + 15, 2 * a + 16}));
  }
}

TEST_F(DataManagerTest, TheChainMovesOnByOneAndAfterTheFifthStartsOver) {
  store.SetInt("PlayerStage", 2);
  DataManager& d = Loaded();
  for (int32_t next = 1; next <= 4; ++next) {
    d.NextDailyTask();
    EXPECT_EQ(d.currentDailyTaskProgress, next);
    // The index is stored at each step, so the field and the store must agree.
    EXPECT_EQ(Int("CurrentDailyTask"), next);
  }
  EXPECT_EQ(d.currentDailyTaskList[4].taskID, 20);
  d.NextDailyTask();
  EXPECT_EQ(d.currentDailyTaskProgress, 0);
  EXPECT_EQ(Int("CurrentDailyTask"), 0);
  EXPECT_EQ(Ids(d), (std::vector<int32_t>{6, 7, 8, 19, 20}));
}

// The battle's three hooks: only the current mission, and only when it is the hook's mission of
// the player's age, gains the amount; the panel is redrawn exactly then.
TEST_F(DataManagerTest, EachHookAdvancesTheCurrentMissionOnlyWhenItIsTheHooksOwn) {
  struct Case {
    int32_t age;
    int32_t current;  // index in the age's chain of five
    MissionKind kind;
    int32_t slot;
    double amount;
    double progress;  // of the current mission afterwards
  };
  const Case cases[] = {
      {0, 0, MissionKind::Spawn, 0, 1, 1},   // mission 0
      {0, 0, MissionKind::Spawn, 1, 1, 0},   // slot 1's mission is 1
      {2, 1, MissionKind::Spawn, 1, 1, 1},   // 3 * 2 + 1 = 7
      {2, 2, MissionKind::Spawn, 2, 1, 1},   // 8
      {0, 3, MissionKind::Spawn, 15, 1, 0},  // a slot without a spawn mission, whatever its number
      {0, 3, MissionKind::Coin, 0, 20, 20},  // 2 * 0 + 15
      {2, 3, MissionKind::Coin, 0, 7.5, 7.5},                                       // 19
      {2, 3, MissionKind::Kill, 0, 1, 0},     {2, 4, MissionKind::Kill, 0, 1, 1},   // 20
      {4, 4, MissionKind::Coin, 0, 5, 0},     {4, 0, MissionKind::Spawn, 0, 1, 1},  // 12
  };
  for (const Case& c : cases) {
    Scene sc;
    LoggingStore s;
    s.SetInt("PlayerStage", c.age);
    s.SetInt("CurrentDailyTask", c.current);
    GameObject& managers = sc.CreateObject("managers");
    auto& d = managers.AddComponent<DataManager>(s, data);
    auto& game = managers.AddComponent<GameManager>();
    game.dataManager = &d;
    // Only the mission panel is set among the screens, and it counts its redraws.
    StoreScreens panelOnly;
    CountingMissionPanel panel;
    panelOnly.missions = &panel;
    game.uiManager = &panelOnly;
    // Loading comes after the two values are stored, since it takes the age and the current
    // mission from them.
    d.LoadData();
    d.AdvanceMission(c.kind, c.amount, c.slot);
    const DailyTaskItem& mission = d.currentDailyTaskList[size_t(c.current)];
    SCOPED_TRACE(::testing::Message() << "age " << c.age << ", mission " << mission.taskID
                                      << ", kind " << int(c.kind) << ", slot " << c.slot);
    EXPECT_EQ(mission.GetTaskProgress(), c.progress);
    // The rows' amounts are all above zero, so progress above zero means that the hook matched,
    // and a match redraws once.
    EXPECT_EQ(panel.refreshes, c.progress > 0 ? 1 : 0);
    for (const DailyTaskItem& other : d.currentDailyTaskList) {
      // Compared by address, which works because both are references into the same list.
      if (&other == &mission) continue;
      EXPECT_EQ(other.GetTaskProgress(), 0) << other.taskID;
    }
  }
}

TEST_F(DataManagerTest, AHookWithNoCurrentMissionChangesNothing) {
  DataManager& d = Loaded();
  // Both 5 and -1 lie outside the five entries, so the hook has to check the index before it uses
  // it.
  d.currentDailyTaskProgress = 5;  // past the chain's end
  d.AdvanceMission(MissionKind::Kill, 1);
  d.currentDailyTaskProgress = -1;
  d.AdvanceMission(MissionKind::Spawn, 1, 0);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(missionPanel.refreshes, 0);
}

// The mission panel's claim: gems, the claimed mission's progress cleared, the next mission.
void Claim(DataManager& d) {
  // The reference is taken before the chain moves. After NextDailyTask the index names the next
  // mission, and a lookup then would clear the wrong one.
  DailyTaskItem& current = d.currentDailyTaskList[size_t(d.currentDailyTaskProgress)];
  d.AddMoreGems(current.reward);
  current.Reset();
  d.NextDailyTask();
}

TEST_F(DataManagerTest, AfterTheFifthClaimTheFirstMissionIsCurrentWithNoProgress) {
  DataManager& d = Loaded();
  int32_t rewards = 0;
  for (int k = 0; k < 5; ++k) {
    DailyTaskItem& current = d.currentDailyTaskList[size_t(d.currentDailyTaskProgress)];
    // Adding the whole target completes the mission whatever the target is.
    current.NextProgress(current.taskTotal);
    ASSERT_TRUE(current.IsTaskComplete());
    // Summed before Claim, which moves the chain on to another mission.
    rewards += current.reward;
    Claim(d);
  }
  EXPECT_EQ(d.currentDailyTaskProgress, 0);
  EXPECT_EQ(d.gems, rewards);
  for (const DailyTaskItem& t : d.currentDailyTaskList) EXPECT_EQ(t.GetTaskProgress(), 0);
}

TEST_F(DataManagerTest, ARestartClearsTheCurrentMissionAndGoesBackToTheFirst) {
  store.SetInt("CurrentDailyTask", 3);
  DataManager& d = Loaded();
  DailyTaskItem& coins = d.currentDailyTaskList[3];
  coins.NextProgress(40);
  coins.Reset();
  d.ResetDailyTask();
  EXPECT_EQ(d.currentDailyTaskProgress, 0);
  EXPECT_EQ(Int("CurrentDailyTask"), 0);
  // No age is stored, so the chain is that of age 0 and its entry 3 is mission 2 * 0 + 15.
  EXPECT_EQ(store.GetFloat("TaskProgress15", -1), 0);
}

TEST_F(DataManagerTest, MissionsKeepTheirProgressInTheStoreNotInTheRecords) {
  DataManager& d = Loaded();
  d.currentDailyTaskList[0].NextProgress(2);
  // The current list and the configuration hold separate records of mission 0. Progress added
  // through one shows in the other because both read the same key.
  EXPECT_EQ(d.dailyTaskConfig.dailyTaskList[0].GetTaskProgress(), 2);
  EXPECT_EQ(store.GetFloat("TaskProgress0"), 2);
}

}  // namespace
}  // namespace gh::testing
