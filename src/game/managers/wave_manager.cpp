/*
 * Plays the enemy schedule row by row. InitWave rewinds it; after that each Update during a battle
 * adds the frame time to spawnTimer and, once nextSpawnDelay is reached, spawns one row and works
 * out the wait for the next. currentWaveIndex and currentWaveNode point at the row still to come,
 * until isAllWavesSpawned ends the run.
 */
#include "game/managers/wave_manager.h"

#include "engine/scene.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_screens.h"
#include "game/managers/unit_spawn.h"

namespace gh {

void WaveManager::InitWave() {
  isAllWavesSpawned = false;
  currentWaveIndex = 0;
  currentWaveNode = 0;
  spawnTimer = 0;
  // An empty schedule or an empty first wave throws here.
  nextSpawnDelay = waveConfig.at(0).waves.at(0).spawnTime;
  if (AudioManager* audio = current::Audio()) audio->PlayStartBattle();
}

void WaveManager::Update() {
  if (!current::InBattle() || isAllWavesSpawned) return;
  spawnTimer += scene().time().deltaTime;
  if (spawnTimer < nextSpawnDelay) return;

  const auto& rows = waveConfig[size_t(currentWaveIndex)].waves;
  if (currentWaveNode == 0)
    if (IBattleScreen* battle = current::BattleScreen()) battle->FadeWavePanel(currentWaveIndex);
  SpawnUnits(rows[size_t(currentWaveNode)]);
  spawnTimer = 0;  // the overshoot is dropped

  if (currentWaveNode < int(rows.size()) - 1) {
    ++currentWaveNode;
    // Spawn times within a wave count from its start, so the wait is a difference: after a row at
    // 2 s, rows at 5 and 9 s wait 3 and 4 s.
    nextSpawnDelay =
        rows[size_t(currentWaveNode)].spawnTime - rows[size_t(currentWaveNode - 1)].spawnTime;
  } else if (currentWaveIndex < int(waveConfig.size()) - 1) {
    ++currentWaveIndex;
    currentWaveNode = 0;
    // The first time of a later wave counts from the last row of the wave before.
    nextSpawnDelay = waveConfig[size_t(currentWaveIndex)].waves[0].spawnTime;
  } else {
    isAllWavesSpawned = true;
  }
}

void WaveManager::SpawnUnits(const WaveData& waveData) {
  DataManager* dm = current::Data();
  if (!dm) return;
  const StageConfig& age = dm->stageConfig[size_t(dm->enemyStage)];
  const Prefab* prefab = current::Template(age.EnemyUnits[size_t(waveData.unitId)]->unitPrefab);
  if (!prefab) return;
  const Vec3 spawn = enemySpawnPoint ? enemySpawnPoint->position() : Vec3{};
  for (int i = 0; i < waveData.quantity; ++i)
    SpawnUnit(scene(), *prefab, BaseController::UNIT_TYPE::ENEMY, {spawn, -0.25f, 0.25f});
}

}  // namespace gh
