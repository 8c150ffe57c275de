// The enemy schedule: the rows of one wave and the waves of every battle.
#pragma once

#include <cstdint>
#include <vector>

namespace gh {

struct WaveData {
  float spawnTime = 0;  // seconds from the wave's beginning
  int32_t quantity = 0;
  int32_t unitId = 0;  // index into the enemy age's EnemyUnits
};

struct WavesConfig {
  std::vector<WaveData> waves;
  std::vector<float> waveIndicatorTimes;  // kept with the data, not read by the game
};

}  // namespace gh
