#include "game/managers/game_manager.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "game/configs/wave_manager.h"
#include "game/content/assets.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/battle_stats.h"
#include "game/managers/common.h"
#include "game/managers/data_manager.h"
#include "game/managers/pool_manager.h"
#include "game/managers/rate_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"
#include "platform/services/analytics.h"

namespace gh {

GameManager* GameManager::instance = nullptr;

namespace {
bool RatingDone(const RateController* rc) {
  return rc && rc->user_rated();
}
}  // namespace

void GameManager::Awake() {
  instance = this;
  scene().time().targetFrameRate = 60;
  Common::creatBigNumbers();
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::Update() {
  if (scene().input().GetKeyDown(Key::kG)) dataManager->AddMoreGems(1000);
}

void GameManager::LoadGame() {
  dataManager->LoadData();
  dataManager->InitData();
  ShowHome();
  LoadMap();
}

void GameManager::ShowHome() {
  currentGameState = GAME_STATE::HOME;
  uiManager->topView->ShowView();
  uiManager->topView->InitView();
  uiManager->bottomView->InitView();
  uiManager->bottomView->ShowView();
  uiManager->dailyTaskView->InitView();
  uiManager->dailyTaskView->ShowView();
}

void GameManager::LoadMap() {
  if (GameObject* old = poolManager->mapObj.get()) scene().Destroy(*old);
  const StageConfig& age = dataManager->stageConfig[size_t(dataManager->enemyStage)];
  const Prefab* map = assets->Template(age.MapPrefab);
  poolManager->mapObj = map ? Ref<GameObject>(scene().Instantiate(*map)) : Ref<GameObject>();
}

void GameManager::RefreshMap() {
  LoadMap();
}

namespace {
// The middle of a screen edge, moved `outwards` beyond it, at depth 0.
Vec3 EdgePoint(Scene& scene, float viewportX, float outwards) {
  Camera* camera = Camera::main(scene);
  Vec3 p = camera ? camera->ViewportToWorldPoint({viewportX, 0.5f, 0}) : Vec3{};
  return {p.x + outwards, p.y, 0};
}

TowerController* PlaceBase(Scene& scene, const Prefab* prefab, Vec3 at,
                           TowerController::TOWER_TYPE side) {
  if (!prefab) return nullptr;
  GameObject& base = scene.Instantiate(*prefab);
  base.transform().SetPosition(at);
  TowerController* tower = base.GetComponent<TowerController>();
  if (tower) tower->InitTower(side);
  return tower;
}
}  // namespace

void GameManager::CreateScene() {
  const auto& stages = dataManager->stageConfig;
  const StageConfig& player = stages[size_t(dataManager->playerStage)];
  const StageConfig& enemy = stages[size_t(dataManager->enemyStage)];

  TowerController* ours =
      PlaceBase(scene(), assets->Template(player.BasePrefab), EdgePoint(scene(), 0, -0.25f),
                TowerController::TOWER_TYPE::WARRIOR);
  if (ours) {
    unitSpawnPoint = ours->spawnPoint;
    poolManager->towerList.push_back(ours);
  }
  TowerController* theirs =
      PlaceBase(scene(), assets->Template(enemy.BaseEnemyPrefab), EdgePoint(scene(), 1, 0.25f),
                TowerController::TOWER_TYPE::ENEMY);
  if (theirs) {
    waveManager->enemySpawnPoint = theirs->spawnPoint;
    poolManager->towerList.push_back(theirs);
  }
}

void GameManager::SpawnUnits(int unitIndex) {
  const int P = dataManager->playerStage;
  const StageConfig& age = dataManager->stageConfig[size_t(P)];
  const Prefab* prefab = assets->Template(age.Units[size_t(unitIndex)]->unitPrefab);
  if (!prefab) return;
  GameObject& copy = scene().Instantiate(*prefab);
  float dx = scene().random().Range(0.0f, 0.5f);
  float dy = scene().random().Range(0.0f, 0.5f);
  Vec3 spawn = unitSpawnPoint ? unitSpawnPoint->position() : Vec3{};
  copy.transform().SetPosition(spawn + Vec3{dx, dy, 0});
  UnitController* unit = copy.GetComponent<UnitController>();
  if (!unit) return;
  unit->currentUnitType = BaseController::UNIT_TYPE::WARRIOR;
  unit->InitUnit();
  poolManager->warriorList.push_back(unit);
  if (stats) ++stats->unitsSpawned;

  if (unitIndex >= 0 && unitIndex <= 2) {
    DailyTaskItem& task =
        dataManager->currentDailyTaskList[size_t(dataManager->currentDailyTaskProgress)];
    if (task.taskID == 3 * P + unitIndex) {
      task.NextProgress(1);
      uiManager->dailyTaskView->Refresh();
    }
  }
}

// A battle ends once, with the first base to fall: a shot that brings down the other base
// afterwards changes nothing (no stage advance after a loss, no second trip home).
void GameManager::Win() {
  if (currentGameState != GAME_STATE::IN_BATTLE) return;
  if (stats) ++stats->wins;
  currentGameState = GAME_STATE::WIN;
  const int E = dataManager->enemyStage;
  if (dataManager->coinInGame > 0) {
    StartSequence(WinIE());
  } else {
    BackToHome();
    if (!RatingDone(rateController))
      if (GameObject* popup = uiManager->ratingPopup.get()) popup->SetActive(true);
  }
  if (E >= 0 && E <= 9 && attribution) attribution->TrackEvent("finishPurpose" + std::to_string(E));
  if (analytics) analytics->LogEvent("finish_level" + std::to_string(E));
}

Sequence GameManager::WinIE() {
  co_await Wait{1.0f};
  uiManager->dailyTaskView->RefreshRWTask();
  dataManager->NextEnemyStage();
  uiManager->battleRewardView->InitView();
  uiManager->battleRewardView->ShowView();
  if (!RatingDone(rateController))
    if (GameObject* popup = uiManager->ratingPopup.get()) popup->SetActive(true);
}

void GameManager::Lose() {
  if (currentGameState != GAME_STATE::IN_BATTLE) return;
  if (stats) ++stats->losses;
  currentGameState = GAME_STATE::LOSE;
  if (dataManager->tutorialStep == 2) uiManager->bottomView->TutorialStep2();
  if (dataManager->tutorialStep == 1) {
    uiManager->battleView->HideArrow();
    uiManager->bottomView->TutorialStep1();
  }
  if (dataManager->coinInGame > 0)
    StartSequence(LoseIE());
  else
    BackToHome();
}

Sequence GameManager::LoseIE() {
  co_await Wait{1.0f};
  uiManager->battleRewardView->InitView();
  uiManager->battleRewardView->ShowView();
}

void GameManager::BackToHome() {
  poolManager->ClearScene();
  currentGameState = GAME_STATE::HOME;
  uiManager->homeView->ShowView();
  uiManager->bottomView->ShowView();
  uiManager->dailyTaskView->HideView();
  uiManager->battleView->HideView();
  LoadMap();
}

}  // namespace gh
