// Cards: first draws, copies, level-ups, what is saved and the three multipliers.
#include <gtest/gtest.h>

#include <memory>

#include "data_manager_test_support.h"

namespace gh::testing {
namespace {

std::shared_ptr<const CardDataConfig> Card(StatType stat, std::vector<float> factors) {
  auto c = std::make_shared<CardDataConfig>();
  c->statType = stat;
  c->upgradeFactorDataList = std::move(factors);
  return c;
}

class CardsTest : public DataManagerTest {
 protected:
  void SetUp() override {
    DataManagerTest::SetUp();
    data.cardDataCollection = {
        Card(StatType::UnitDamageMultiplier, {1.1f, 1.3f, 1.5f}),
        Card(StatType::UnitDamageMultiplier, {1.2f, 1.4f, 1.6f}),
        Card(StatType::UnitHealthMultiplier, {1.5f, 2.0f, 2.5f}),
        Card(StatType::FoodProduction, {0.9f, 0.8f, 0.7f}),
        Card(StatType::BlockChance, {3.0f, 4.0f, 5.0f}),
    };
  }
  const CardDataItem& At(int i) const { return dm->cardDataCollection[size_t(i)]; }
  std::vector<int32_t> Saved(int i) const {
    const std::string n = std::to_string(i);
    return {Int("UnlockCard" + n), Int("CardLevel" + n), Int("CardProgress" + n)};
  }
  std::vector<std::string> CardKeys(int i) const {
    const std::string n = std::to_string(i);
    return {"UnlockCard" + n, "CardLevel" + n, "CardProgress" + n};
  }
};

TEST_F(CardsTest, AFirstDrawOwnsTheCardAtLevelOneAndItsFirstFactorCountsAtOnce) {
  DataManager& d = Loaded();
  d.NewCard(2);
  EXPECT_EQ(store.writes, CardKeys(2));
  EXPECT_EQ(Saved(2), (std::vector<int32_t>{1, 1, 0}));
  EXPECT_EQ(d.unitHealthMulti, 1.5f);
  EXPECT_EQ(d.unitDamageMulti, 1.0f);
}

TEST_F(CardsTest, CopiesRiseToLevelPlusOneThenTheLevelUpStartsOver) {
  DataManager& d = Loaded();
  d.NewCard(0);
  const float before = d.unitDamageMulti;
  for (int32_t expected : {1, 2, 2}) {  // the third duplicate is lost: the card is full
    store.writes.clear();
    d.UpgradeCard(0);
    EXPECT_EQ(At(0).cardProgressValue, expected);
    EXPECT_EQ(store.writes, CardKeys(0));  // all three keys, changed or not
    EXPECT_EQ(d.unitDamageMulti, before);  // a copy changes no factor
  }
  d.NextLevelCard(0);
  EXPECT_EQ(Saved(0), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(d.unitDamageMulti, 1.3f);
  // At level 2 the card is full with 3 copies.
  for (int k = 0; k < 3; ++k) d.UpgradeCard(0);
  EXPECT_EQ(At(0).cardProgressValue, 3);
  d.UpgradeCard(0);
  EXPECT_EQ(At(0).cardProgressValue, 3);
  d.NextLevelCard(0);
  EXPECT_EQ(At(0).cardLevel, 3);
}

TEST_F(CardsTest, ALevelUpOfACardThatIsNotFullChangesAndWritesNothing) {
  DataManager& d = Loaded();
  d.NewCard(0);
  d.UpgradeCard(0);
  store.writes.clear();
  d.NextLevelCard(0);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(At(0).cardLevel, 1);
  EXPECT_EQ(At(0).cardProgressValue, 1);
}

TEST_F(CardsTest, MultipliersAreFloatProductsOfTheOwnedCardsOfEachKind) {
  DataManager& d = Loaded();
  d.NewCard(0);
  d.NewCard(1);
  EXPECT_EQ(d.unitDamageMulti, 1.1f * 1.2f);
  EXPECT_EQ(double(d.unitDamageMulti), 1.3200000524520874);
  EXPECT_EQ(d.unitHealthMulti, 1.0f);
  d.NewCard(3);
  EXPECT_EQ(d.unitFoodMulti, 0.9f);
  // A kind without an effect is owned and levelled but feeds nothing.
  d.NewCard(4);
  EXPECT_EQ(d.unitDamageMulti, 1.1f * 1.2f);
  EXPECT_EQ(d.unitHealthMulti, 1.0f);
  EXPECT_EQ(d.unitFoodMulti, 0.9f);
}

TEST_F(CardsTest, SavedCardsAreReadBackByTheirPlaceInTheList) {
  store.SetInt("UnlockCard1", 1);
  store.SetInt("CardLevel1", 3);
  store.SetInt("CardProgress1", 2);
  store.SetInt("UnlockCard2", 2);  // only exactly 1 counts as owned
  store.SetInt("CardLevel2", 2);
  DataManager& d = Loaded();
  EXPECT_EQ(d.unitDamageMulti, 1.6f);
  EXPECT_EQ(d.unitHealthMulti, 1.0f);
  EXPECT_EQ(At(1).cardProgressValue, 2);
}

// A saved level beyond the factor list (a changed data set) uses the list's last factor rather
// than reading past it.
TEST_F(CardsTest, ASavedLevelPastTheFactorListTakesTheNearestFactor) {
  store.SetInt("UnlockCard2", 1);
  store.SetInt("CardLevel2", 40);
  store.SetInt("UnlockCard3", 1);
  store.SetInt("CardLevel3", 0);
  DataManager& d = Loaded();
  EXPECT_EQ(d.unitHealthMulti, 2.5f);
  EXPECT_EQ(d.unitFoodMulti, 0.9f);
}

}  // namespace
}  // namespace gh::testing
