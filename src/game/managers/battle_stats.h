// Counters of what happened in play, for the headless driver's report and the benchmarks.
#pragma once

#include <cstdint>

namespace gh {

struct BattleStats {
  int64_t unitsSpawned = 0;  // player units
  int64_t enemiesSpawned = 0;
  int64_t enemiesKilled = 0;
  int64_t wins = 0;  // battles that ended with the enemy base's fall
  int64_t losses = 0;
  int64_t gemsFromAds = 0;  // paid by the shop's free ads
};

}  // namespace gh
