// The food-production and base-health values, within the authored tables and past their end,
// and what buying a level and evolving do to the progress.
#include <cmath>

#include "game/managers/data_manager.h"

namespace gh {

namespace {

// The growth constants are 32-bit floats; 0.1f lies slightly above one tenth, so 1000 grows
// by 101, not 100.
constexpr float kFoodRatePerLevel = 0.2f;
constexpr double kGrowthPerLevel = static_cast<double>(0.1f);  // 0.10000000149011612
constexpr double kFoodPriceAgeFactor = 8.0;

// Levels past a table: the last row's value grown once per extra level, rounding each step's
// growth up to a whole number. An infinite value stays infinite, so the loop may stop there.
double GrowRoundedUp(double v, int64_t levels) {
  for (int64_t i = 0; i < levels && std::isfinite(v); ++i) v = v + std::ceil(v * kGrowthPerLevel);
  return v;
}

template <class Row, class Field>
double TableValue(const std::vector<Row>& table, int32_t level, Field field) {
  const auto n = static_cast<int64_t>(table.size());
  if (level < n) return table[static_cast<size_t>(level)].*field;
  return GrowRoundedUp(table.back().*field, level - n + 1);
}

}  // namespace

float DataManager::GetFoodProductionSpeedValue() const {
  const auto& table = foodProduceConfig.foodProduceLevel;
  const auto n = static_cast<int32_t>(table.size());
  if (foodProduceStage < n) return table[static_cast<size_t>(foodProduceStage)].produceRate;
  // All in single precision: the level difference as a float, times the float 0.2.
  return table.back().produceRate +
         static_cast<float>(foodProduceStage - n + 1) * kFoodRatePerLevel;
}

double DataManager::GetFoodProductionUpgradePriceValue() const {
  const auto& table = foodProduceConfig.foodProduceLevel;
  const auto n = static_cast<int64_t>(table.size());
  double p = 0;
  if (foodProduceStage < n) {
    p = table[static_cast<size_t>(foodProduceStage)].priceUpgrade;
  } else {
    p = table.back().priceUpgrade;
    for (int64_t i = 0; i < foodProduceStage - n + 1 && std::isfinite(p); ++i)
      p = p + p * kGrowthPerLevel;
  }
  // The same food level costs 8 times as much in each later age.
  return p * std::pow(kFoodPriceAgeFactor, static_cast<double>(playerStage));
}

double DataManager::GetBaseHealthValue() const {
  return TableValue(stageConfig[static_cast<size_t>(playerStage)].playerBaseHealth, baseHPStage,
                    &PlayerBaseHealth::baseHealth);
}

double DataManager::GetBaseHealthUpgradePriceValue() const {
  return TableValue(stageConfig[static_cast<size_t>(playerStage)].playerBaseHealth, baseHPStage,
                    &PlayerBaseHealth::priceUpgrade);
}

double DataManager::EvolvePrice() const {
  const auto next = static_cast<size_t>(playerStage) + 1;
  return playerStage >= 0 && next < evolveCosts.size() ? evolveCosts[next] : std::nan("");
}

bool DataManager::PayForLevel(double price, void (DataManager::*nextLevel)()) {
  if (!CoinsCover(price)) return false;
  SubCoin(price);
  (this->*nextLevel)();
  return true;
}

bool DataManager::BuyFoodProduction() {
  return PayForLevel(GetFoodProductionUpgradePriceValue(), &DataManager::NextFoodProduceStage);
}

bool DataManager::BuyBaseHealth() {
  return PayForLevel(GetBaseHealthUpgradePriceValue(), &DataManager::NextBaseHealthStage);
}

// The order is the game's: every step writes its key at once, and the balance left after paying
// is then lost to the reset.
bool DataManager::Evolve() {
  const double cost = EvolvePrice();
  if (!CoinsCover(cost)) return false;
  SubCoin(cost);
  NextPlayerStage();
  ResetEnemyStage();
  ResetFoodProduceStage();
  ResetBaseHealthStage();
  ResetUnits();
  ResetCoin();
  return true;
}

}  // namespace gh
