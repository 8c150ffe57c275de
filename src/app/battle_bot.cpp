#include "app/battle_bot.h"

#include <algorithm>

#include "engine/scene.h"
#include "game/configs/wave_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh {

namespace {
// A battle that has not ended after this much play is a broken data file, not a long battle.
constexpr double kBattleTimeLimit = 3600;
}  // namespace

BattleBot::BattleBot(Scene& scene, const GameSceneRefs& refs, std::string policy, int fps)
    : scene_(scene), refs_(refs), policy_(std::move(policy)), frame_(1.0f / float(fps)) {}

void BattleBot::Step() {
  scene_.Frame(frame_);
  simSeconds_ += frame_;
  PoolManager& pool = *refs_.poolManager;
  figures_.maxAliveUnits =
      std::max(figures_.maxAliveUnits, pool.warriorList.size() + pool.enemyList.size());
}

void BattleBot::Run(double seconds) {
  for (double t = 0; t < seconds; t += frame_) Step();
}

// What the home screen's Battle button does.
void BattleBot::StartBattle() {
  GameManager& gm = *refs_.gameManager;
  DataManager& dm = *refs_.dataManager;
  gm.currentGameState = GameManager::GAME_STATE::IN_BATTLE;
  dm.InitData();
  gm.CreateScene();
  refs_.waveManager->InitWave();
  if (dm.tutorialStep == 0) dm.NextTutorial();
  // The battle interface's food rule.
  foodProduceTimer_ = 0;
  foodProduceInterval_ = dm.unitFoodMulti / dm.GetFoodProductionSpeedValue();
}

void BattleBot::ProduceFood() {
  foodProduceTimer_ += scene_.time().deltaTime;
  if (foodProduceTimer_ < foodProduceInterval_) return;
  foodProduceTimer_ = 0;
  refs_.dataManager->food += 1;
}

// Sends the dearest unit the food affords, as a player tapping the unit buttons would.
void BattleBot::SpendFood() {
  DataManager& dm = *refs_.dataManager;
  const StageConfig& age = dm.stageConfig[size_t(dm.playerStage)];
  for (int slot = int(dm.unlockUnit.size()) - 1; slot >= 0; --slot) {
    if (dm.unlockUnit[size_t(slot)] != 1 || size_t(slot) >= age.unitData.size()) continue;
    int cost = age.unitData[size_t(slot)].foodGenerator;
    if (dm.food < cost) continue;
    refs_.gameManager->SpawnUnits(slot);
    dm.food -= cost;
    if (dm.tutorialStep == 1) dm.NextTutorial();
    return;
  }
}

// The reward screen's Close: the coins as collected, then home.
void BattleBot::TakeReward() {
  DataManager& dm = *refs_.dataManager;
  dm.AddMoreCoin(dm.coinInGame);
  refs_.gameManager->BackToHome();
}

bool BattleBot::PlayBattle() {
  GameManager& gm = *refs_.gameManager;
  StartBattle();
  double start = simSeconds_;
  while (gm.currentGameState == GameManager::GAME_STATE::IN_BATTLE) {
    if (simSeconds_ - start > kBattleTimeLimit) return false;
    ProduceFood();
    SpendFood();
    Step();
    if (onBattleFrame) onBattleFrame(simSeconds_ - start);
  }
  ++figures_.battles;
  // A battle with coins opens the reward screen a second after it ended.
  if (gm.InBattleEnd()) {
    Run(1.0 + 2 * double(frame_));
    TakeReward();
  }
  Run(0.5);  // the home screens fade in
  return true;
}

}  // namespace gh
