// The mission chain: the current age's five missions and the current one among them.
#include "engine/preference_store.h"
#include "game/configs/preference_keys.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_screens.h"

namespace gh {

// The age's three spawn missions, then its coin and kill missions.
void DataManager::LoadDailyTask() {
  const auto& list = dailyTaskConfig.dailyTaskList;
  const auto p = static_cast<size_t>(playerStage);
  const auto s = static_cast<size_t>(ageCount());
  currentDailyTaskList.clear();
  for (size_t position : {3 * p, 3 * p + 1, 3 * p + 2, 3 * s + 2 * p, 3 * s + 2 * p + 1})
    if (position < list.size()) currentDailyTaskList.push_back(list[position]);
}

void DataManager::NextDailyTask() {
  const std::string key(prefkeys::kCurrentDailyTask);
  if (currentDailyTaskProgress <= 3) {
    currentDailyTaskProgress = currentDailyTaskProgress + 1;
    prefs_.SetInt(key, currentDailyTaskProgress);
    return;
  }
  // After the fifth mission the chain starts again with the first.
  currentDailyTaskProgress = 0;
  prefs_.SetInt(key, currentDailyTaskProgress);
  LoadDailyTask();
}

void DataManager::ResetDailyTask() {
  currentDailyTaskProgress = 0;
  prefs_.SetInt(std::string(prefkeys::kCurrentDailyTask), currentDailyTaskProgress);
  LoadDailyTask();
}

DailyTaskItem* DataManager::CurrentDailyTask() {
  if (currentDailyTaskProgress < 0 ||
      static_cast<size_t>(currentDailyTaskProgress) >= currentDailyTaskList.size())
    return nullptr;
  return &currentDailyTaskList[static_cast<size_t>(currentDailyTaskProgress)];
}

void DataManager::AdvanceMission(MissionKind kind, double amount, int32_t slot) {
  if (kind == MissionKind::Spawn && (slot < 0 || slot >= kSpawnMissionSlots)) return;
  DailyTaskItem* mission = CurrentDailyTask();
  if (!mission || mission->taskID != MissionNumber(kind, playerStage, slot)) return;
  mission->NextProgress(amount);
  if (IMissionPanel* panel = current::MissionPanel()) panel->Refresh();
}

}  // namespace gh
