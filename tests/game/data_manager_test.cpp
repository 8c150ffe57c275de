// The progress store: loading, the per-battle values, stage counters, unit slots, the wallet
// with its delayed counter refreshes, and the tutorial step.
#include <gtest/gtest.h>

#include <algorithm>

#include "data_manager_test_support.h"

namespace gh::testing {
namespace {

// Checks a DataManager through its public fields and through the keys it leaves in a preference
// store. Most tests share the fixture's store, data, scene and top bar, which gtest builds anew
// for each test. A test that depends on saved values puts them in the store before LoadData, since
// that call fills the fields. Tests that count writes clear the log just before the call under
// test. Time moves only through scene.Frame, so the delayed counter refreshes come due at exact,
// repeatable moments.
TEST_F(DataManagerTest, FirstStartWithAnEmptyStore) {
  DataManager& d = Make();
  d.LoadData();
  EXPECT_EQ(d.gems, 0);
  EXPECT_EQ(d.coinCache, 0);
  EXPECT_EQ(d.playerStage, 0);
  EXPECT_EQ(d.enemyStage, 0);
  EXPECT_EQ(d.foodProduceStage, 0);
  EXPECT_EQ(d.baseHPStage, 0);
  EXPECT_EQ(d.tutorialStep, 0);
  EXPECT_EQ(d.currentDailyTaskProgress, 0);
  EXPECT_EQ(d.unlockUnit, (std::vector<int32_t>{1, 0, 0, 0}));
  for (const CardDataItem& card : d.cardDataCollection) {
    EXPECT_EQ(card.cardUnlock, 0);
    EXPECT_EQ(card.cardLevel, 0);
    EXPECT_EQ(card.cardProgressValue, 0);
  }
  // With no card unlocked, the multipliers hold the neutral 1, so unit values stay unscaled.
  EXPECT_EQ(d.unitDamageMulti, 1.0f);
  EXPECT_EQ(d.unitHealthMulti, 1.0f);
  EXPECT_EQ(d.unitFoodMulti, 1.0f);
  // Only slot 0 is written: a saved 0 tutorial step stays unwritten.
  EXPECT_EQ(store.writes, (std::vector<std::string>{"UnlockUnit0"}));
  EXPECT_EQ(Int("UnlockUnit0"), 1);
}

TEST_F(DataManagerTest, LoadReadsEverySavedValue) {
  store.SetInt("Gems", 321);
  // More digits than a 32-bit float can hold: the exact comparison below fails if the balance is
  // narrowed anywhere between store and field.
  store.SetFloat("CoinCache", 12345.678901234567);
  store.SetInt("PlayerStage", 2);
  store.SetInt("EnemyStage", 4);
  store.SetInt("FoodProduceStage", 13);
  store.SetInt("BaseHPStage", 7);
  store.SetInt("UnlockUnit0", 0);  // never read: slot 0 is always open
  store.SetInt("UnlockUnit2", 1);
  store.SetInt("UnlockCard3", 1);
  store.SetInt("CardLevel3", 2);
  store.SetInt("CardProgress3", 1);
  store.SetInt("CurrentDailyTask", 3);
  DataManager& d = Make();
  d.LoadData();
  EXPECT_EQ(d.gems, 321);
  EXPECT_EQ(d.coinCache, 12345.678901234567);
  EXPECT_EQ(d.playerStage, 2);
  EXPECT_EQ(d.enemyStage, 4);
  EXPECT_EQ(d.foodProduceStage, 13);
  EXPECT_EQ(d.baseHPStage, 7);
  EXPECT_EQ(d.unlockUnit, (std::vector<int32_t>{1, 0, 1, 0}));
  EXPECT_EQ(d.cardDataCollection[3].cardLevel, 2);
  EXPECT_EQ(d.cardDataCollection[3].cardProgressValue, 1);
  // Levels count from 1 and the factor list from 0, so level 2 takes entry 1.
  EXPECT_EQ(d.unitDamageMulti, d.cardDataCollection[3].cardData->upgradeFactorDataList[1]);
  // A saved index of 3 shows the saved age's coin mission.
  EXPECT_EQ(d.currentDailyTaskList[size_t(d.currentDailyTaskProgress)].taskID, 19);
}

TEST_F(DataManagerTest, SavedTutorialStepsAboveZeroLoadAsFinished) {
  struct Case {
    int32_t saved;
    int32_t loaded;
    bool written;
  };
  // Saved 5 also expects a write: the rewrite depends on the value being above zero, not on it
  // changing.
  for (Case c : {Case{0, 0, false}, Case{1, 5, true}, Case{2, 5, true}, Case{3, 5, true},
                 Case{4, 5, true}, Case{5, 5, true}}) {
    // Each case gets its own store and scene, so the 5 written by one case cannot reach the next.
    LoggingStore s;
    s.SetInt("Tutorial", c.saved);
    // Drops the log entry of the seeding itself, which would otherwise count as a write by
    // LoadData.
    s.writes.clear();
    Scene sc;
    auto& d = sc.CreateObject("data").AddComponent<DataManager>(s, data);
    d.LoadData();
    EXPECT_EQ(d.tutorialStep, c.loaded) << "saved " << c.saved;
    EXPECT_EQ(s.GetInt("Tutorial"), c.loaded) << "saved " << c.saved;
    EXPECT_EQ(std::count(s.writes.begin(), s.writes.end(), "Tutorial"), c.written ? 1 : 0)
        << "saved " << c.saved;
  }
}

TEST_F(DataManagerTest, LoadingTwiceLeavesEveryKeyAndFieldAsItWas) {
  store.SetInt("Gems", 40);
  store.SetFloat("CoinCache", 0.1 + 0.2);
  store.SetInt("PlayerStage", 1);
  store.SetInt("EnemyStage", 3);
  store.SetInt("Tutorial", 2);
  store.SetInt("UnlockUnit1", 1);
  store.SetInt("UnlockCard0", 1);
  store.SetInt("CardLevel0", 1);
  store.SetInt("CurrentDailyTask", 2);
  store.SetFloat("TaskProgress5", 1.5);
  DataManager& d = Make();
  d.LoadData();
  // The snapshot is a copy taken after the first load, because that load may write: here it turns
  // the saved tutorial step 2 into 5. Only the second load has to change nothing.
  const auto keys = store.values();
  const auto multi = d.unitDamageMulti;
  const auto tasks = d.currentDailyTaskList.size();
  d.LoadData();
  EXPECT_EQ(store.values(), keys);
  EXPECT_EQ(d.tutorialStep, 5);
  EXPECT_EQ(d.coinCache, 0.1 + 0.2);
  EXPECT_EQ(d.unitDamageMulti, multi);
  // Catches a load that appends to the task list instead of rebuilding it.
  EXPECT_EQ(d.currentDailyTaskList.size(), tasks);
  EXPECT_EQ(d.currentDailyTaskList[0].taskID, 3);
}

// Saved values that this data set cannot index play as 0 for the run, while the store keeps
// them: a run with a data file of fewer ages does not cost the player the age for good.
TEST_F(DataManagerTest, SavedValuesOutsideTheDataPlayAsZeroAndStaySaved) {
  struct Case {
    const char* key;
    int32_t saved;
    // A pointer to member lets one loop check a different field for each key.
    int32_t DataManager::*field;
  };
  // Three ages leave 0 to 2 valid, so 4 is too high and -1 too low. The two upgrade levels have no
  // upper limit, so only negative values are out of range for them. Daily task 7 lies past the
  // five-entry list.
  const Case cases[] = {{"PlayerStage", 4, &DataManager::playerStage},
                        {"EnemyStage", -1, &DataManager::enemyStage},
                        {"FoodProduceStage", -4, &DataManager::foodProduceStage},
                        {"BaseHPStage", -2, &DataManager::baseHPStage},
                        {"CurrentDailyTask", 7, &DataManager::currentDailyTaskProgress}};
  for (const Case& c : cases) store.SetInt(c.key, c.saved);
  data.stageConfig.resize(3);  // an older data file with three ages
  store.writes.clear();
  DataManager& d = Make();
  d.LoadData();
  for (const Case& c : cases) {
    EXPECT_EQ(d.*c.field, 0) << c.key;
    EXPECT_EQ(Int(c.key), c.saved) << c.key << " must stay as it was saved";
    // Comparing the value alone would miss a load that writes the same number back; the log shows
    // the key was not touched.
    EXPECT_EQ(std::count(store.writes.begin(), store.writes.end(), c.key), 0) << c.key;
  }
  EXPECT_EQ(d.currentDailyTaskList.size(), 5u);

  // The game's own data file, with all its ages, finds the saved age again.
  data = *RealGameData().data;
  // Age 4 needs at least five entries. ASSERT stops here, as the check below would mean nothing
  // with fewer.
  ASSERT_GT(data.stageConfig.size(), 4u);
  // The second manager reads the same store, which still holds 4 because the first one played age
  // 0 without saving it.
  DataManager& again = Make();
  again.LoadData();
  EXPECT_EQ(again.playerStage, 4);
}

TEST_F(DataManagerTest, InitDataStartsWithSlotZerosFoodCostMinusThree) {
  // Cost 5 gives 5 - 3 = 2, and cost 2 gives -1: the starting food is not clamped at zero.
  for (auto [cost, food] : {std::pair{5, 2}, {2, -1}, {3, 0}}) {
    data.stageConfig[1].unitData[0].foodGenerator = cost;
    Scene sc;
    MemoryPreferenceStore s;
    s.SetInt("PlayerStage", 1);
    auto& d = sc.CreateObject("data").AddComponent<DataManager>(s, data);
    d.LoadData();
    // A non-zero value beforehand proves that InitData resets the battle coins.
    d.coinInGame = 77;
    d.InitData();
    EXPECT_EQ(d.food, food) << "cost " << cost;
    EXPECT_EQ(d.coinInGame, 0);
    EXPECT_FALSE(s.HasKey("food"));
  }
}

TEST_F(DataManagerTest, StageCountersWrapAtTheLastAgeAndWriteTheirKeyOnce) {
  DataManager& d = Loaded();
  const int32_t S = int32_t(d.stageConfig.size());
  // S - 1 steps reach the last age; with five ages, e runs from 1 to 4 and the extra call after
  // the loop wraps to 0.
  for (int32_t e = 1; e < S; ++e) {
    d.NextEnemyStage();
    EXPECT_EQ(d.enemyStage, e);
  }
  d.NextEnemyStage();
  EXPECT_EQ(d.enemyStage, 0);
  EXPECT_EQ(Int("EnemyStage"), 0);
  for (int32_t p = 1; p < S; ++p) d.NextPlayerStage();
  EXPECT_EQ(d.playerStage, S - 1);
  store.writes.clear();
  d.NextPlayerStage();  // evolving from the last age starts again at the first
  EXPECT_EQ(d.playerStage, 0);
  // A single entry means the wrapped 0 is saved directly, without first saving the out-of-range S.
  EXPECT_EQ(store.writes, (std::vector<std::string>{"PlayerStage"}));
  EXPECT_EQ(Int("PlayerStage"), 0);
}

TEST_F(DataManagerTest, UpgradeLevelsHaveNoUpperBound) {
  DataManager& d = Loaded();
  for (int i = 0; i < 40; ++i) {
    d.NextFoodProduceStage();
    d.NextBaseHealthStage();
  }
  EXPECT_EQ(Int("FoodProduceStage"), 40);
  EXPECT_EQ(Int("BaseHPStage"), 40);
  d.ResetFoodProduceStage();
  d.ResetBaseHealthStage();
  EXPECT_EQ(Int("FoodProduceStage"), 0);
  EXPECT_EQ(Int("BaseHPStage"), 0);
}

TEST_F(DataManagerTest, UnitSlotsUnlockAndResetSlotBySlot) {
  DataManager& d = Loaded();
  d.UnlockUnit(2);  // in any order, no price taken here
  EXPECT_EQ(d.unlockUnit, (std::vector<int32_t>{1, 0, 1, 0}));
  EXPECT_EQ(Int("UnlockUnit2"), 1);
  store.writes.clear();
  d.ResetUnits();
  EXPECT_EQ(d.unlockUnit, (std::vector<int32_t>{1, 0, 0, 0}));
  // All four keys are written in slot order, including those of slots that were already closed.
  EXPECT_EQ(store.writes,
            (std::vector<std::string>{"UnlockUnit0", "UnlockUnit1", "UnlockUnit2", "UnlockUnit3"}));
  EXPECT_EQ(Int("UnlockUnit2"), 0);
}

TEST_F(DataManagerTest, SpendingRewritesTheCounterAtOnceAndMayGoNegative) {
  DataManager& d = Loaded();
  d.SubCoin(30);
  // The balance starts at 0 and spending does not check it, so a caller must compare the price
  // first.
  EXPECT_EQ(d.coinCache, -30);
  EXPECT_EQ(store.GetFloat("CoinCache"), -30);
  d.SubGems(5);
  EXPECT_EQ(Int("Gems"), -5);
  d.ResetCoin();
  EXPECT_EQ(store.GetFloat("CoinCache"), 0);
  // No frame has run, so each of the three calls refreshed its counter directly.
  EXPECT_EQ(topBar.calls, (std::vector<std::string>{"coin", "gem", "coin"}));
  EXPECT_EQ(topBar.coinTexts, (std::vector<double>{-30, 0}));
}

TEST_F(DataManagerTest, ACoinCreditShowsAfterTwoSecondsWithTheBalanceThen) {
  DataManager& d = Loaded();
  d.AddMoreCoin(100);
  EXPECT_EQ(store.GetFloat("CoinCache"), 100);
  // The credit is saved at once, but so far only the effect has started; the counter text waits.
  EXPECT_EQ(topBar.calls, (std::vector<std::string>{"coinVfx"}));
  scene.Frame(1.0f);
  d.SubCoin(40);  // rewrites at once, with the balance after both changes
  EXPECT_EQ(topBar.coinTexts, (std::vector<double>{60}));
  scene.Frame(0.5f);
  scene.Frame(0.4f);
  // 1.0 + 0.5 + 0.4 = 1.9 s have passed, so the only text is still the one from SubCoin.
  EXPECT_EQ(topBar.coinTexts.size(), 1u);
  scene.Frame(0.1f);  // 2 s after the credit
  // The late refresh shows 60, not 100: it reads the balance when it fires instead of keeping the
  // one from the credit.
  EXPECT_EQ(topBar.coinTexts, (std::vector<double>{60, 60}));
}

TEST_F(DataManagerTest, TwoGemCreditsHalfASecondApartRefreshTwiceAndEndOnTheSum) {
  DataManager& d = Loaded();
  d.AddMoreGems(10);
  scene.Frame(0.5f);
  d.AddMoreGems(7);
  EXPECT_EQ(topBar.calls, (std::vector<std::string>{"gemVfx", "gemVfx"}));
  scene.Frame(0.5f);
  // Gems wait one second. The first credit's refresh falls due now and already shows 10 + 7 = 17,
  // as the second credit was added at 0.5 s. The second refresh follows at 1.5 s.
  EXPECT_EQ(topBar.gemTexts, (std::vector<int32_t>{17}));
  scene.Frame(0.5f);
  EXPECT_EQ(topBar.gemTexts, (std::vector<int32_t>{17, 17}));
  EXPECT_EQ(Int("Gems"), 17);
}

TEST_F(DataManagerTest, CounterRefreshesStandStillWhileTheGameIsPaused) {
  DataManager& d = Loaded();
  d.AddMoreGems(3);
  scene.time().timeScale = 0;
  // Five seconds of frames at time scale 0 add nothing to the delay, so the full second is still
  // to run after the pause.
  for (int i = 0; i < 10; ++i) scene.Frame(0.5f);
  EXPECT_TRUE(topBar.gemTexts.empty());
  scene.time().timeScale = 1;
  scene.Frame(1.0f);
  EXPECT_EQ(topBar.gemTexts, (std::vector<int32_t>{3}));
}

TEST_F(DataManagerTest, WithoutATopBarTheWalletStillSaves) {
  DataManager& d = Loaded();
  // The bar goes away after loading, so the credits themselves have to cope with a null one.
  screens.bar = nullptr;
  d.AddMoreCoin(5);
  d.AddMoreGems(2);
  // Long enough for both the one-second gem and the two-second coin refresh to come due without a
  // bar.
  scene.Frame(2.5f);
  EXPECT_EQ(store.GetFloat("CoinCache"), 5);
  EXPECT_EQ(Int("Gems"), 2);
  EXPECT_TRUE(topBar.calls.empty());
}

TEST_F(DataManagerTest, NextTutorialAddsOneAndSavesAtOnce) {
  DataManager& d = Loaded();
  // Steps 1 to 4 exist only within a run: LoadData turns any of them into 5, so a restart midway
  // ends the tutorial.
  for (int32_t step = 1; step <= 5; ++step) {
    d.NextTutorial();
    EXPECT_EQ(d.tutorialStep, step);
    EXPECT_EQ(Int("Tutorial"), step);
  }
}

}  // namespace
}  // namespace gh::testing
