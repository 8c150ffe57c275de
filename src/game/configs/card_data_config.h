// One card's definition: what it shows and which multiplier its level feeds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/asset_ref.h"
#include "game/enums/enum_names.h"

namespace gh {

// The name is the text shown to the player.
enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// Only damage, health and food production have an effect; values 8, 9 and 13 to 18 have no name.
enum class StatType : int32_t {
  UnitDamageMultiplier = 0,
  UnitHealthMultiplier = 1,
  StrongholdHealth = 2,
  FoodProduction = 3,
  GoldGainedMultiplier = 4,
  CriticalChance = 5,
  CriticalDamage = 6,
  BlockChance = 7,
  ExtraGoldChance = 10,
  FoodOnDeathChance = 11,
  AdBoostMultiplier = 12,
  AttackSpeed = 19,
  MovementSpeed = 20,
  LifeSteal = 21,
  BattleSpeed = 22,
};

template <>
inline std::span<const EnumName> EnumNames<Rarity>() {
  static constexpr EnumName kNames[] = {{"Common", 0}, {"Rare", 1}, {"Epic", 2}, {"Legendary", 3}};
  return kNames;
}

template <>
inline std::span<const EnumName> EnumNames<StatType>() {
  static constexpr EnumName kNames[] = {
      {"UnitDamageMultiplier", 0}, {"UnitHealthMultiplier", 1}, {"StrongholdHealth", 2},
      {"FoodProduction", 3},       {"GoldGainedMultiplier", 4}, {"CriticalChance", 5},
      {"CriticalDamage", 6},       {"BlockChance", 7},          {"ExtraGoldChance", 10},
      {"FoodOnDeathChance", 11},   {"AdBoostMultiplier", 12},   {"AttackSpeed", 19},
      {"MovementSpeed", 20},       {"LifeSteal", 21},           {"BattleSpeed", 22},
  };
  return kNames;
}

// Cards are balanced up to level 29; the details show the next level's factor as well, so every
// factor list holds at least 30 entries.
inline constexpr size_t kCardFactorsNeeded = 30;

struct CardDataConfig {
  int32_t cardID = 0;  // not used: saved state is keyed by the card's place in the card list
  std::string cardName;
  std::string cardDescription;
  SpriteRef cardIcon;
  Rarity cardRarity = Rarity::Common;
  StatType statType = StatType::UnitDamageMultiplier;
  std::vector<float> upgradeFactorDataList;  // entry L - 1 applies at level L
};

// The factor of a card at `level`: entry level - 1. The data holds more factors than a card
// reaches; a level outside the list (a saved level from a changed data set, or a card levelled
// past its last entry) takes the nearest factor rather than none, and an empty list gives 1.
inline float CardFactorAt(const CardDataConfig& card, int32_t level) {
  const auto& list = card.upgradeFactorDataList;
  if (list.empty()) return 1;
  const int64_t index = std::clamp<int64_t>(int64_t{level} - 1, 0, int64_t(list.size()) - 1);
  return list[static_cast<size_t>(index)];
}

}  // namespace gh
