// How the battle's behaviours reach the game manager's pieces. Units, bases and projectiles run
// only inside a battle scene, where the game manager and its progress store exist; the views
// and services that a test scene may leave out read as null.
#pragma once

#include "game/configs/daily_task_item.h"
#include "game/content/assets.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh::battle {

inline DataManager& Data() {
  return *GameManager::instance->dataManager;
}

inline bool InBattleEnd() {
  return GameManager::instance && GameManager::instance->InBattleEnd();
}

inline bool InBattle() {
  return GameManager::instance &&
         GameManager::instance->currentGameState == GameManager::GAME_STATE::IN_BATTLE;
}

inline const Assets* GameAssets() {
  return GameManager::instance ? GameManager::instance->assets : nullptr;
}

inline const Prefab* Template(const TemplateRef& id) {
  const Assets* assets = GameAssets();
  return assets ? assets->Template(id) : nullptr;
}

inline PoolManager* Pool() {
  return GameManager::instance ? GameManager::instance->poolManager : nullptr;
}

inline BattleView* Battle() {
  GameManager* gm = GameManager::instance;
  return gm && gm->uiManager ? gm->uiManager->battleView : nullptr;
}

inline DailyTaskView* Missions() {
  GameManager* gm = GameManager::instance;
  return gm && gm->uiManager ? gm->uiManager->dailyTaskView : nullptr;
}

// The current mission of the chain, or null when the chain is empty.
inline DailyTaskItem* CurrentMission() {
  DataManager& dm = Data();
  const auto index = size_t(dm.currentDailyTaskProgress);
  if (dm.currentDailyTaskProgress < 0 || index >= dm.currentDailyTaskList.size()) return nullptr;
  return &dm.currentDailyTaskList[index];
}

}  // namespace gh::battle
