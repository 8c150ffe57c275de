// Missions: progress in the store under their numbers, clamped at the target, and the chain of
// the current age's five missions.
#include <gtest/gtest.h>

#include "data_manager_test_support.h"

namespace gh::testing {
namespace {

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
  for (Case c : {Case{95, 20, 100, true}, Case{95, 5, 100, true}, Case{95, 4.5, 99.5, false},
                 Case{0, 0, 0, false}, Case{100, 1, 100, true}}) {
    DailyTaskItem m = Mission(19, 100, store);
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
  for (const DailyTaskItem& t : d.currentDailyTaskList) ids.push_back(t.taskID);
  return ids;
}

TEST_F(DataManagerTest, EachAgeGetsItsThreeSpawnMissionsThenItsCoinAndKillMissions) {
  for (int32_t age = 0; age < 5; ++age) {
    Scene sc;
    MemoryPreferenceStore s;
    s.SetInt("PlayerStage", age);
    auto& d = sc.CreateObject("data").AddComponent<DataManager>(s, data);
    d.LoadData();
    const int32_t a = age;
    EXPECT_EQ(Ids(d), (std::vector<int32_t>{3 * a, 3 * a + 1, 3 * a + 2, 2 * a + 15, 2 * a + 16}));
  }
}

TEST_F(DataManagerTest, TheChainMovesOnByOneAndAfterTheFifthStartsOver) {
  store.SetInt("PlayerStage", 2);
  DataManager& d = Loaded();
  for (int32_t next = 1; next <= 4; ++next) {
    d.NextDailyTask();
    EXPECT_EQ(d.currentDailyTaskProgress, next);
    EXPECT_EQ(Int("CurrentDailyTask"), next);
  }
  EXPECT_EQ(d.currentDailyTaskList[4].taskID, 20);
  d.NextDailyTask();
  EXPECT_EQ(d.currentDailyTaskProgress, 0);
  EXPECT_EQ(Int("CurrentDailyTask"), 0);
  EXPECT_EQ(Ids(d), (std::vector<int32_t>{6, 7, 8, 19, 20}));
}

// The mission panel's claim: gems, the claimed mission's progress cleared, the next mission.
void Claim(DataManager& d) {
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
    current.NextProgress(current.taskTotal);
    ASSERT_TRUE(current.IsTaskComplete());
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
  EXPECT_EQ(store.GetFloat("TaskProgress15", -1), 0);
}

TEST_F(DataManagerTest, MissionsKeepTheirProgressInTheStoreNotInTheRecords) {
  DataManager& d = Loaded();
  d.currentDailyTaskList[0].NextProgress(2);
  EXPECT_EQ(d.dailyTaskConfig.dailyTaskList[0].GetTaskProgress(), 2);
  EXPECT_EQ(store.GetFloat("TaskProgress0"), 2);
}

}  // namespace
}  // namespace gh::testing
