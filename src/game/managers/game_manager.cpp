/*
 * Runs the course of play from loading through battle and back home. LoadGame reads the progress,
 * shows the home views and builds the map; CreateScene places a base at each side and passes on
 * their spawn points, ours for SpawnUnits and theirs for the wave manager. Win and Lose act only
 * in the IN_BATTLE state, then go home directly or, when coins were earned, show the reward screen
 * after a delay. The pool manager holds the map and bases, so BackToHome can clear them together.
 */
#include "game/managers/game_manager.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/controllers/tower_controller.h"
#include "game/managers/battle_stats.h"
#include "game/managers/common.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_screens.h"
#include "game/managers/pool_manager.h"
#include "game/managers/rate_controller.h"
#include "game/managers/unit_spawn.h"
#include "game/managers/wave_manager.h"
#include "platform/services/analytics.h"

namespace gh {

SceneCurrent<GameManager> GameManager::instance;

namespace {
// A missing controller counts as not rated, so the popup is still offered.
bool RatingDone(const RateController* rc) {
  return rc && rc->user_rated();
}

void ShowRatingPopup(GameScreens& screens) {
  if (GameObject* popup = screens.ratingPopup.get()) popup->SetActive(true);
}
}  // namespace

void GameManager::Awake() {
  instance.Claim(*this);
  scene().time().targetFrameRate = 60;
  Common::creatBigNumbers();
}

void GameManager::OnDestroy() {
  instance.Release(*this);
}

void GameManager::Update() {
  if (scene().input().GetKeyDown(Key::kG)) dataManager->AddMoreGems(1000);
}

void GameManager::LoadGame() {
  // The data has to be in place first: LoadMap uses enemyStage as an index into stageConfig, and
  // the views are filled from the progress.
  dataManager->LoadData();
  dataManager->InitData();
  ShowHome();
  LoadMap();
}

void GameManager::ShowHome() {
  currentGameState = GAME_STATE::HOME;
  uiManager->TopBar()->ShowView();
  uiManager->TopBar()->InitView();
  uiManager->TabBar()->InitView();
  uiManager->TabBar()->ShowView();
  uiManager->MissionPanel()->InitView();
  uiManager->MissionPanel()->ShowView();
}

void GameManager::LoadMap() {
  if (GameObject* old = poolManager->mapObj.get()) scene().Destroy(*old);
  const StageConfig& age = dataManager->stageConfig[size_t(dataManager->enemyStage)];
  const Prefab* map = assets->Template(age.MapPrefab);
  // An unavailable template leaves mapObj empty, which the next LoadMap and ClearScene both take
  // as nothing to destroy.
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

  // The viewport edges are 0 and 1; with them at world x -5 and 5, the bases stand at -5.25 and
  // 5.25, a quarter unit outside the view.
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
  const StageConfig& age = dataManager->stageConfig[size_t(dataManager->playerStage)];
  const Prefab* prefab = assets->Template(age.Units[size_t(unitIndex)]->unitPrefab);
  if (!prefab) return;
  const Vec3 spawn = unitSpawnPoint ? unitSpawnPoint->position() : Vec3{};
  // The mission advances only after a successful spawn; a missing template or a failed spawn
  // leaves it unchanged.
  if (!SpawnUnit(scene(), *prefab, BaseController::UNIT_TYPE::WARRIOR, {spawn, 0.0f, 0.5f})) return;
  dataManager->AdvanceMission(MissionKind::Spawn, 1, unitIndex);
}

// A battle ends once, with the first base to fall: a shot that brings down the other base
// afterwards changes nothing (no stage advance after a loss, no second trip home).
void GameManager::Win() {
  if (currentGameState != GAME_STATE::IN_BATTLE) return;
  if (stats) ++stats->wins;
  currentGameState = GAME_STATE::WIN;
  // Read before WinIE can advance the stage, so both reports name the stage just beaten.
  const int E = dataManager->enemyStage;
  if (dataManager->coinInGame > 0) {
    StartSequence(WinIE());
  } else {
    BackToHome();
    if (!RatingDone(rateController)) ShowRatingPopup(*uiManager);
  }
  // Stage 3 sends finishPurpose3 and finish_level3; stage 12 sends only finish_level12, as the
  // attribution events stop at 9.
  if (E >= 0 && E <= 9 && attribution) attribution->TrackEvent("finishPurpose" + std::to_string(E));
  if (analytics) analytics->LogEvent("finish_level" + std::to_string(E));
}

Sequence GameManager::WinIE() {
  co_await Wait{1.0f};
  uiManager->MissionPanel()->RefreshRWTask();
  // The stage advances before InitView, so the reward screen is filled from the progress after the
  // win.
  dataManager->NextEnemyStage();
  uiManager->RewardScreen()->InitView();
  uiManager->RewardScreen()->ShowView();
  if (!RatingDone(rateController)) ShowRatingPopup(*uiManager);
}

void GameManager::Lose() {
  if (currentGameState != GAME_STATE::IN_BATTLE) return;
  if (stats) ++stats->losses;
  currentGameState = GAME_STATE::LOSE;
  // Step 2 is tested before step 1, so a change of tutorialStep made during the step 1 calls
  // cannot also trigger the step 2 call in the same defeat.
  if (dataManager->tutorialStep == 2) uiManager->TabBar()->TutorialStep2();
  if (dataManager->tutorialStep == 1) {
    uiManager->BattleScreen()->HideArrow();
    uiManager->TabBar()->TutorialStep1();
  }
  if (dataManager->coinInGame > 0)
    StartSequence(LoseIE());
  else
    BackToHome();
}

Sequence GameManager::LoseIE() {
  co_await Wait{1.0f};
  uiManager->RewardScreen()->InitView();
  uiManager->RewardScreen()->ShowView();
}

void GameManager::BackToHome() {
  // Clearing first destroys the old map and empties mapObj, so LoadMap below only has to build the
  // new one, for the enemy stage now in force.
  poolManager->ClearScene();
  currentGameState = GAME_STATE::HOME;
  uiManager->HomeScreen()->ShowView();
  uiManager->TabBar()->ShowView();
  uiManager->MissionPanel()->HideView();
  uiManager->BattleScreen()->HideView();
  LoadMap();
}

}  // namespace gh
