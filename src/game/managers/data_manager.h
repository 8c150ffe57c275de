// The player's progress and every configuration record. Saved values change only through the
// operations below, and each change is written to the preference store at once, one key per
// value; there is no save step. The battle changes `food` and `coinInGame` directly. The wallet
// refreshes the top bar, found through the game manager at the moment of each call; without one
// the counters are simply not refreshed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/sequence.h"
#include "game/configs/card_data_item.h"
#include "game/configs/color_config.h"
#include "game/configs/daily_task_config.h"
#include "game/configs/food_produce_config.h"
#include "game/configs/game_config.h"
#include "game/configs/game_data.h"
#include "game/configs/icon_config.h"
#include "game/configs/sfx_config.h"
#include "game/configs/stage_config.h"

namespace gh {

class PreferenceStore;

class DataManager : public Behaviour {
 public:
  // Takes the scene's values from the data; every saved field stays 0 until LoadData.
  DataManager(PreferenceStore& prefs, const GameData& data);

  std::vector<StageConfig> stageConfig;
  GameConfig gameConfig;
  SfxConfig soundConfig;
  FoodProduceConfig foodProduceConfig;
  UIColorConfigs uiColorConfig;
  IconConfig iconConfig;
  int32_t playerStage = 0;
  int32_t enemyStage = 0;
  int32_t foodProduceStage = 0;
  int32_t baseHPStage = 0;
  std::vector<int32_t> unlockUnit;  // one entry per unit slot: 1 unlocked
  int32_t gems = 0;
  double coinInGame = 0;
  double coinCache = 0;
  int32_t food = 0;
  std::vector<double> evolveCosts;
  std::vector<CardDataItem> cardDataCollection;
  float unitHealthMulti = 0;
  float unitDamageMulti = 0;
  float unitFoodMulti = 0;
  DailyTaskConfig dailyTaskConfig;
  // The current age's five missions. Their progress lives in the store under their numbers, so
  // an entry here and its record in dailyTaskConfig are one and the same mission.
  std::vector<DailyTaskItem> currentDailyTaskList;
  int32_t currentDailyTaskProgress = 0;
  int32_t tutorialStep = 0;

  void LoadData();
  void InitData();

  void NextPlayerStage();
  void ResetPlayerStage();
  void NextEnemyStage();
  void ResetEnemyStage();
  void NextFoodProduceStage();
  void ResetFoodProduceStage();
  void NextBaseHealthStage();
  void ResetBaseHealthStage();

  void UnlockUnit(int unitIndex);
  void ResetUnits();

  void AddMoreCoin(double coinValue);
  void SubCoin(double coinValue);
  void ResetCoin();
  void AddMoreGems(int gemValue);
  void SubGems(int gemValue);

  void NextTutorial();

  void UpdateUnitMulti();
  void NewCard(int cardIndex);
  void UpgradeCard(int cardIndex);
  void NextLevelCard(int cardIndex);

  void NextDailyTask();
  void ResetDailyTask();
  // currentDailyTaskList[currentDailyTaskProgress], or null when the chain holds no such entry.
  DailyTaskItem* CurrentDailyTask();
  // The battle's mission hooks: when the current mission is the one of `kind` in the player's age
  // (for a spawn, of unit slot `slot`; slots from kSpawnMissionSlots on have none), `amount` is
  // added to its progress and the mission panel redrawn. Any other mission is left alone.
  void AdvanceMission(MissionKind kind, double amount, int32_t slot = 0);

  float GetFoodProductionSpeedValue() const;
  double GetFoodProductionUpgradePriceValue() const;
  double GetBaseHealthValue() const;
  double GetBaseHealthUpgradePriceValue() const;

 private:
  Sequence UpdateCoinTxtIE();
  Sequence UpdateGemTxtIE();
  void LoadDailyTask();

  std::string SlotKey(int slot) const;
  void WriteCard(int cardIndex);
  // Brings a saved age or level that the current data cannot index back to 0 for this run. The
  // store keeps what was saved, so a data file with more ages finds it again.
  static void FitToData(int32_t& value, int32_t end);
  int32_t ageCount() const { return static_cast<int32_t>(stageConfig.size()); }

  PreferenceStore& prefs_;
};

}  // namespace gh
