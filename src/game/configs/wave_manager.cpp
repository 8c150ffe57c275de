/*
 * Spawns the enemies of a battle row by row. InitWave puts the cursor on the first row of the
 * first wave; Update then gathers battle time until the row is due, spawns it and moves the cursor
 * to the next row or wave. InitWave has to run before each battle, since nothing else here clears
 * isAllWavesSpawned. New units join the pool manager's enemyList.
 */
#include "game/configs/wave_manager.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/audio_manager.h"
#include "game/managers/battle_stats.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh {

void WaveManager::InitWave() {
  isAllWavesSpawned = false;
  currentWaveIndex = 0;
  currentWaveNode = 0;
  spawnTimer = 0;
  // at() throws std::out_of_range if there is no wave or the first one has no rows.
  nextSpawnDelay = waveConfig.at(0).waves.at(0).spawnTime;
  if (AudioManager::instance) AudioManager::instance->PlayStartBattle();
}

void WaveManager::Update() {
  GameManager* gm = GameManager::instance;
  if (!gm || gm->currentGameState != GameManager::GAME_STATE::IN_BATTLE || isAllWavesSpawned)
    return;
  spawnTimer += scene().time().deltaTime;
  if (spawnTimer < nextSpawnDelay) return;

  const auto& rows = waveConfig[size_t(currentWaveIndex)].waves;
  if (currentWaveNode == 0 && gm->uiManager && gm->uiManager->battleView)
    gm->uiManager->battleView->FadeWavePanel(currentWaveIndex);
  SpawnUnits(rows[size_t(currentWaveNode)]);
  spawnTimer = 0;  // the overshoot is dropped

  if (currentWaveNode < int(rows.size()) - 1) {
    ++currentWaveNode;
    // Row times count from the wave's beginning but the timer restarts at each spawn, so the wait
    // is a difference: rows at 2 and 5 seconds wait 2, then 3.
    nextSpawnDelay =
        rows[size_t(currentWaveNode)].spawnTime - rows[size_t(currentWaveNode - 1)].spawnTime;
  } else if (currentWaveIndex < int(waveConfig.size()) - 1) {
    ++currentWaveIndex;
    currentWaveNode = 0;
    // The next wave's time begins at the last spawn of this one, whether or not its enemies still
    // live.
    nextSpawnDelay = waveConfig[size_t(currentWaveIndex)].waves[0].spawnTime;
  } else {
    isAllWavesSpawned = true;
  }
}

void WaveManager::SpawnUnits(const WaveData& waveData) {
  GameManager* gm = GameManager::instance;
  for (int i = 0; i < waveData.quantity; ++i) {
    DataManager& dm = *gm->dataManager;
    const StageConfig& age = dm.stageConfig[size_t(dm.enemyStage)];
    const Prefab* prefab = gm->assets->Template(age.EnemyUnits[size_t(waveData.unitId)]->unitPrefab);
    if (!prefab) continue;
    GameObject& copy = scene().Instantiate(*prefab);
    float dx = scene().random().Range(-0.25f, 0.25f);
    float dy = scene().random().Range(0.0f, 0.5f);
    Vec3 spawn = enemySpawnPoint ? enemySpawnPoint->position() : Vec3{};
    copy.transform().SetPosition(spawn + Vec3{dx, dy, 0});
    UnitController* unit = copy.GetComponent<UnitController>();
    if (!unit) continue;
    unit->currentUnitType = BaseController::UNIT_TYPE::ENEMY;
    unit->InitUnit();
    gm->poolManager->enemyList.push_back(unit);
    if (gm->stats) ++gm->stats->enemiesSpawned;
  }
}

}  // namespace gh
