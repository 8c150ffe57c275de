/*
 * Loads the player's saved progress into memory and writes each later change back under its own
 * key. The constructor copies the configuration and binds the missions to the store; LoadData must
 * run next, since InitData and the stage operations rely on the age it has brought into range.
 * Wallet operations change the balance, store it and then refresh the top bar, where credits also
 * start a delayed sequence that updates the number again. The stage, unit and tutorial operations
 * only change their value and store it.
 */
#include "game/managers/data_manager.h"

#include "engine/finite_float.h"
#include "engine/preference_store.h"
#include "game/configs/preference_keys.h"
#include "game/managers/current.h"
#include "game/managers/game_screens.h"
#include "game/managers/int32_wrap.h"

namespace gh {

namespace {
const std::string kTutorialKey(prefkeys::kTutorial);
}

// The store is kept by reference and must outlive the manager.
DataManager::DataManager(PreferenceStore& prefs, const GameData& data)
    : stageConfig(data.stageConfig),
      gameConfig(data.gameConfig),
      soundConfig(data.soundConfig),
      foodProduceConfig(data.foodProduceConfig),
      uiColorConfig(data.uiColorConfig),
      iconConfig(data.iconConfig),
      unlockUnit(static_cast<size_t>(data.unitSlots), 0),
      evolveCosts(data.evolveCosts),
      dailyTaskConfig(data.dailyTaskConfig),
      prefs_(prefs) {
  for (const auto& card : data.cardDataCollection) cardDataCollection.push_back({card});
  // Binding comes before LoadDailyTask, which copies entries of this list into
  // currentDailyTaskList; the copies are taken from missions that already know their store.
  for (DailyTaskItem& task : dailyTaskConfig.dailyTaskList) task.BindStore(&prefs_);
}

std::string DataManager::SlotKey(int slot) const {
  return gameConfig.unlockUnitDataTag + std::to_string(slot);
}

// The valid range is 0 up to but not including `end`: with six ages a saved 5 stays and a saved 6
// becomes 0.
void DataManager::FitToData(int32_t& value, int32_t end) {
  if (value < 0 || value >= end) value = 0;
}

// The order of the reads is the game's: the card multipliers and the mission list are built
// from values read before them.
void DataManager::LoadData() {
  gems = prefs_.GetInt(gameConfig.gemTag, 0);
  coinCache = ReadFiniteFloat(prefs_, gameConfig.coinCacheTag, 0);
  playerStage = prefs_.GetInt(gameConfig.playerStageDataTag, 0);
  // The age is fitted before anything indexes stageConfig with it, and before LoadDailyTask picks
  // the missions by age.
  FitToData(playerStage, ageCount());
  enemyStage = prefs_.GetInt(gameConfig.enemyStageDataTag, 0);
  FitToData(enemyStage, ageCount());
  foodProduceStage = prefs_.GetInt(gameConfig.foodProduceStageDataTag, 0);
  // Food and base-health levels may run past their tables, where the values are computed by
  // growth, so in practice only a negative level is reset here.
  FitToData(foodProduceStage, INT32_MAX);
  baseHPStage = prefs_.GetInt(gameConfig.baseHPStageDataTag, 0);
  FitToData(baseHPStage, INT32_MAX);
  // A tutorial left unfinished is not resumed: the next start treats it as done.
  tutorialStep = prefs_.GetInt(kTutorialKey, 0);
  // Any saved step from 1 up becomes 5 and is stored at once; a saved 0 stays 0, so a tutorial
  // never begun can still start.
  if (tutorialStep >= 1) {
    tutorialStep = 5;
    prefs_.SetInt(kTutorialKey, tutorialStep);
  }
  for (size_t i = 0; i < unlockUnit.size(); ++i) {
    if (i == 0) {
      unlockUnit[0] = 1;  // slot 0 is always open; its saved value is never read
      prefs_.SetInt(SlotKey(0), 1);
    } else {
      unlockUnit[i] = prefs_.GetInt(SlotKey(static_cast<int>(i)), 0);
    }
  }
  for (size_t i = 0; i < cardDataCollection.size(); ++i) {
    CardDataItem& card = cardDataCollection[i];
    const std::string n = std::to_string(i);
    // The keys end in the card's position in the list, so reordering the cards in the data would
    // attach saved progress to different cards.
    card.cardUnlock = prefs_.GetInt(std::string(prefkeys::kUnlockCard) + n, 0);
    card.cardLevel = prefs_.GetInt(std::string(prefkeys::kCardLevel) + n, 0);
    card.cardProgressValue = prefs_.GetInt(std::string(prefkeys::kCardProgress) + n, 0);
  }
  // Needs the unlock flags and levels just read, because only unlocked cards contribute their
  // factor.
  UpdateUnitMulti();
  const std::string taskKey(prefkeys::kCurrentDailyTask);
  currentDailyTaskProgress = prefs_.GetInt(taskKey, 0);
  FitToData(currentDailyTaskProgress, kMissionsPerAge);
  LoadDailyTask();
}

void DataManager::InitData() {
  coinInGame = 0;
  // Starting food is the first unit's foodGenerator less 3, so 10 gives 7. The current age must
  // exist in stageConfig and have at least one unit.
  food = WrapSub(stageConfig[static_cast<size_t>(playerStage)].unitData[0].foodGenerator, 3);
}

void DataManager::NextPlayerStage() {
  // Evolving from the last age starts again at the first.
  if (playerStage == ageCount() - 1) {
    ResetPlayerStage();
    return;
  }
  // Only the age changes here; the mission list stays as built until LoadDailyTask runs again, for
  // instance through ResetDailyTask.
  playerStage = WrapAdd(playerStage, 1);
  prefs_.SetInt(gameConfig.playerStageDataTag, playerStage);
}

void DataManager::ResetPlayerStage() {
  playerStage = 0;
  prefs_.SetInt(gameConfig.playerStageDataTag, playerStage);
}

void DataManager::NextEnemyStage() {
  enemyStage = WrapAdd(enemyStage, 1);
  // The wrap to the first age comes before the write, so the store never receives an age past the
  // last: with six ages, 5 is followed by 0.
  if (enemyStage >= ageCount()) enemyStage = 0;
  prefs_.SetInt(gameConfig.enemyStageDataTag, enemyStage);
}

void DataManager::ResetEnemyStage() {
  enemyStage = 0;
  prefs_.SetInt(gameConfig.enemyStageDataTag, enemyStage);
}

void DataManager::NextFoodProduceStage() {
  foodProduceStage = WrapAdd(foodProduceStage, 1);
  prefs_.SetInt(gameConfig.foodProduceStageDataTag, foodProduceStage);
}

void DataManager::ResetFoodProduceStage() {
  foodProduceStage = 0;
  prefs_.SetInt(gameConfig.foodProduceStageDataTag, foodProduceStage);
}

void DataManager::NextBaseHealthStage() {
  baseHPStage = WrapAdd(baseHPStage, 1);
  prefs_.SetInt(gameConfig.baseHPStageDataTag, baseHPStage);
}

void DataManager::ResetBaseHealthStage() {
  baseHPStage = 0;
  prefs_.SetInt(gameConfig.baseHPStageDataTag, baseHPStage);
}

void DataManager::UnlockUnit(int unitIndex) {
  // An index outside the slots is ignored and writes no key.
  if (unitIndex < 0 || static_cast<size_t>(unitIndex) >= unlockUnit.size()) return;
  unlockUnit[static_cast<size_t>(unitIndex)] = 1;
  prefs_.SetInt(SlotKey(unitIndex), 1);
}

void DataManager::ResetUnits() {
  for (size_t i = 0; i < unlockUnit.size(); ++i) {
    unlockUnit[i] = i == 0 ? 1 : 0;
    // Each slot is written, also those that were already locked, so the store matches the list
    // afterwards.
    prefs_.SetInt(SlotKey(static_cast<int>(i)), unlockUnit[i]);
  }
}

// No wallet operation checks or clamps a balance: callers compare before they spend.
void DataManager::AddMoreCoin(double coinValue) {
  coinCache = coinCache + coinValue;
  prefs_.SetFloat(gameConfig.coinCacheTag, coinCache);
  if (ITopBar* bar = current::TopBar()) bar->UpdateCoinPanelVfx();
  // The balance is already stored by now; the sequence only redraws the counter, so losing it
  // would cost no coins.
  StartSequence(UpdateCoinTxtIE());
}

void DataManager::SubCoin(double coinValue) {
  coinCache = coinCache - coinValue;
  prefs_.SetFloat(gameConfig.coinCacheTag, coinCache);
  // Spending has no fly-in to wait for, so the number is updated at once.
  if (ITopBar* bar = current::TopBar()) bar->UpdateCoinTxt();
}

void DataManager::ResetCoin() {
  coinCache = 0;
  prefs_.SetFloat(gameConfig.coinCacheTag, coinCache);
  if (ITopBar* bar = current::TopBar()) bar->UpdateCoinTxt();
}

void DataManager::AddMoreGems(int gemValue) {
  gems = WrapAdd(gems, gemValue);
  prefs_.SetInt(gameConfig.gemTag, gems);
  if (ITopBar* bar = current::TopBar()) bar->UpdateGemPanelVfx();
  StartSequence(UpdateGemTxtIE());
}

void DataManager::SubGems(int gemValue) {
  gems = WrapSub(gems, gemValue);
  prefs_.SetInt(gameConfig.gemTag, gems);
  if (ITopBar* bar = current::TopBar()) bar->UpdateGemTxt();
}

// Each credit refreshes its counter once more after the fly-in should have ended, with the
// balance as it then stands; the top bar is looked up only when the wait is over.
Sequence DataManager::UpdateCoinTxtIE() {
  // Each credit runs its own wait: two credits one second apart redraw the counter twice, and both
  // times with the full balance of that moment.
  co_await Wait{2.0f};
  if (ITopBar* bar = current::TopBar()) bar->UpdateCoinTxt();
}

Sequence DataManager::UpdateGemTxtIE() {
  co_await Wait{1.0f};
  if (ITopBar* bar = current::TopBar()) bar->UpdateGemTxt();
}

void DataManager::NextTutorial() {
  tutorialStep = WrapAdd(tutorialStep, 1);
  // Stored at each step, so a restart after the first one finds at least 1 and LoadData turns it
  // into 5.
  prefs_.SetInt(kTutorialKey, tutorialStep);
}

}  // namespace gh
