// The enemy wave schedule: rows of each wave spawn at the enemy base after their delays.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/configs/wave_data.h"

namespace gh {

class WaveManager : public Behaviour {
 public:
  std::vector<WavesConfig> waveConfig;
  int32_t currentWaveIndex = 0;
  int32_t currentWaveNode = 0;
  float spawnTimer = 0;
  float nextSpawnDelay = 0;
  Ref<Transform> enemySpawnPoint;
  bool isAllWavesSpawned = false;

  void InitWave();
  void Update() override;

 private:
  void SpawnUnits(const WaveData& waveData);
};

}  // namespace gh
