// The global settings: layer masks, base tags, the texts of the progress keys, unit strength
// growth, shared effect templates and the shop's coin packs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/asset_ref.h"

namespace gh {

// The shop sells this many coin packs; every age's package needs an amount for each.
inline constexpr size_t kShopCoinPacks = 3;

struct CoinValuePackage {
  std::vector<double> coinValue;  // one amount per coin pack, in pack order
};

struct GameConfig {
  // Layer masks, bit i for layer i (the data names the layers).
  uint32_t warriorMask = 0;
  uint32_t enemyMask = 0;
  uint32_t baseMask = 0;
  uint32_t baseWarriorMask = 0;
  uint32_t baseEnemyMask = 0;
  std::string baseWarriorTag;
  std::string baseEnemyTag;
  std::string playerStageDataTag;
  std::string enemyStageDataTag;
  std::string foodProduceStageDataTag;
  std::string baseHPStageDataTag;
  std::string unlockUnitDataTag;
  std::string coinCacheTag;
  std::string gemTag;
  float levelStepAttack = 0;
  float projectileLifeTime = 0;
  TemplateRef bloodPlatterPrefab;
  TemplateRef cannonExplosionPrefab;
  std::vector<CoinValuePackage> shopCoinValue;  // one entry per age
};

}  // namespace gh
