// Food production and base health within the tables and past their end, with the game's exact
// float widths, and the data steps of an evolution.
#include <gtest/gtest.h>

#include <cmath>

#include "data_manager_test_support.h"

namespace gh::testing {
namespace {

class UpgradeValuesTest : public DataManagerTest {
 protected:
  void SetUp() override {
    DataManagerTest::SetUp();
    // Five food rows ending at 2.0 food per second and a price of 100.
    data.foodProduceConfig.foodProduceLevel = {
        {1.0f, 10}, {1.25f, 20}, {1.5f, 40}, {1.75f, 70}, {2.0f, 100}};
    // Age 0's base table ends at 1000 hit points and a price of 1000.
    data.stageConfig[0].playerBaseHealth = {{500, 200}, {1000, 1000}};
  }
  DataManager& At(int32_t age, int32_t foodLevel, int32_t baseLevel) {
    DataManager& d = dm ? *dm : Loaded();
    d.playerStage = age;
    d.foodProduceStage = foodLevel;
    d.baseHPStage = baseLevel;
    return d;
  }
};

TEST_F(UpgradeValuesTest, FoodRatePastTheTableAddsTheFloatPointTwoPerLevel) {
  struct Case {
    int32_t level;
    double rate;  // the 32-bit result, widened
  };
  for (Case c : {Case{0, 1.0}, Case{4, 2.0}, Case{5, 2.200000047683716},
                 Case{6, 2.4000000953674316}, Case{7, 2.5999999046325684}}) {
    EXPECT_EQ(double(At(0, c.level, 0).GetFoodProductionSpeedValue()), c.rate) << c.level;
  }
}

TEST_F(UpgradeValuesTest, FoodPriceGrowsTenPercentPastTheTableAndEightfoldPerAge) {
  struct Case {
    int32_t age;
    int32_t level;
    double price;
  };
  for (Case c : {Case{0, 4, 100}, Case{0, 5, 110.00000014901161}, Case{0, 6, 121.00000032782555},
                 Case{1, 5, 880.0000011920929}, Case{1, 6, 968.0000026226044}, Case{2, 0, 640},
                 Case{2, 4, 6400}}) {
    EXPECT_EQ(At(c.age, c.level, 0).GetFoodProductionUpgradePriceValue(), c.price)
        << "age " << c.age << " level " << c.level;
  }
}

TEST_F(UpgradeValuesTest, BaseValuesPastTheTableGrowByTheRoundedUpTenth) {
  struct Case {
    int32_t level;
    double value;  // hit points and price alike: both rows end at 1000
  };
  // The 32-bit 0.1 lies just above one tenth: 1000 grows to 1101, not 1100.
  for (Case c : {Case{1, 1000}, Case{2, 1101}, Case{3, 1212}, Case{4, 1334}}) {
    EXPECT_EQ(At(0, 0, c.level).GetBaseHealthValue(), c.value) << c.level;
    EXPECT_EQ(At(0, 0, c.level).GetBaseHealthUpgradePriceValue(), c.value) << c.level;
  }
  EXPECT_EQ(At(0, 0, 0).GetBaseHealthValue(), 500);
  EXPECT_EQ(At(0, 0, 0).GetBaseHealthUpgradePriceValue(), 200);
}

TEST_F(UpgradeValuesTest, EachAgeHasItsOwnBaseTableWithoutAnAgeFactor) {
  DataManager& d = At(1, 0, 0);
  EXPECT_EQ(d.GetBaseHealthValue(), data.stageConfig[1].playerBaseHealth[0].baseHealth);
  EXPECT_EQ(d.GetBaseHealthUpgradePriceValue(),
            data.stageConfig[1].playerBaseHealth[0].priceUpgrade);
}

TEST_F(UpgradeValuesTest, FarPastTheTablesTheValuesEndAtInfinityWithoutHanging) {
  DataManager& d = At(0, 2'000'000'000, 2'000'000'000);
  EXPECT_EQ(d.GetFoodProductionUpgradePriceValue(), HUGE_VAL);
  EXPECT_EQ(d.GetBaseHealthValue(), HUGE_VAL);
}

TEST_F(UpgradeValuesTest, ABuyPaysAndStoresTheLevelOnlyWhenTheBalanceCoversThePrice) {
  struct Buy {
    const char* name;
    bool (DataManager::*buy)();
    double (DataManager::*price)() const;
    const char* key;
    int32_t levelAfter;
  };
  const Buy buys[] = {{"food", &DataManager::BuyFoodProduction,
                       &DataManager::GetFoodProductionUpgradePriceValue, "FoodProduceStage", 8},
                      {"base", &DataManager::BuyBaseHealth,
                       &DataManager::GetBaseHealthUpgradePriceValue, "BaseHPStage", 5}};
  for (const Buy& b : buys) {
    // Past the tables, where the price is a grown one and not a round number.
    DataManager& d = At(1, 7, 4);
    const double price = (d.*b.price)();
    for (double coins : {price, std::nextafter(price, 0.0), std::nan("")}) {
      SCOPED_TRACE(::testing::Message() << b.name << " with " << coins << " for " << price);
      At(1, 7, 4).coinCache = coins;
      store.writes.clear();
      const bool covered = coins == price;
      EXPECT_EQ((d.*b.buy)(), covered);
      if (covered) {
        EXPECT_EQ(d.coinCache, 0);
        EXPECT_EQ(store.GetFloat("CoinCache"), 0);
        EXPECT_EQ(Int(b.key), b.levelAfter);
      } else {
        EXPECT_TRUE(store.writes.empty());
        EXPECT_EQ(d.foodProduceStage, 7);
        EXPECT_EQ(d.baseHPStage, 4);
      }
    }
  }
}

TEST_F(UpgradeValuesTest, EvolvingAtTheLastAgeReturnsToTheFirstWithEverythingPerAgeReset) {
  const int32_t last = int32_t(data.stageConfig.size()) - 1;
  store.SetInt("PlayerStage", last);
  store.SetInt("EnemyStage", 3);
  store.SetInt("FoodProduceStage", 12);
  store.SetInt("BaseHPStage", 9);
  store.SetInt("UnlockUnit1", 1);
  store.SetInt("Gems", 250);
  store.SetInt("UnlockCard0", 1);
  store.SetInt("CardLevel0", 3);
  store.SetInt("Tutorial", 5);
  const double cost = data.evolveCosts[size_t(last) + 1];
  store.SetFloat("CoinCache", cost + 999);
  DataManager& d = Loaded();
  const float damage = d.unitDamageMulti;
  EXPECT_TRUE(d.Evolve());
  EXPECT_EQ(d.playerStage, 0);
  EXPECT_EQ(Int("PlayerStage"), 0);
  EXPECT_EQ(Int("EnemyStage"), 0);
  EXPECT_EQ(Int("FoodProduceStage"), 0);
  EXPECT_EQ(Int("BaseHPStage"), 0);
  EXPECT_EQ(d.unlockUnit, (std::vector<int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(store.GetFloat("CoinCache"), 0);  // what was left after paying is lost
  EXPECT_EQ(d.gems, 250);
  EXPECT_EQ(d.unitDamageMulti, damage);
  EXPECT_EQ(d.tutorialStep, 5);
  // The food price starts over at level 0 times 8 to the new age.
  EXPECT_EQ(d.GetFoodProductionUpgradePriceValue(),
            data.foodProduceConfig.foodProduceLevel[0].priceUpgrade);
}

TEST_F(UpgradeValuesTest, AnEvolutionNotCoveredChangesNothing) {
  DataManager& d = Loaded();
  d.coinCache = d.evolveCosts[1] - 1;
  EXPECT_FALSE(d.Evolve());
  EXPECT_EQ(d.playerStage, 0);
  EXPECT_TRUE(store.writes.empty());
}

}  // namespace
}  // namespace gh::testing
