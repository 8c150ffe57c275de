// The game manager: the battle set-up, the player's spawns, the end of a battle won or lost, the
// return home and the gem key.
#include "battle_flow_fixture.h"

namespace gh::flow_test {
namespace {

using TOWER_TYPE = TowerController::TOWER_TYPE;

// The screen calls of a return home, in the order they are made. Logs are compared as whole lists,
// so an extra, missing or reordered call fails the test.
const Calls kBackHome{"Home.ShowView", "Bottom.ShowView", "DailyTask.HideView", "Battle.HideView"};
const Calls kReward{"Reward.InitView", "Reward.ShowView"};

Calls Join(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Tests the game manager through what it leaves behind: the ordered log of screen calls, the
// pool's lists, the recorded events and the stored preferences. Work that the end of a battle puts
// off shows up only once a test runs frames.
class GameManagerTest : public FlowFixture {
 protected:
  int32_t lastAge() const { return int32_t(dm->stageConfig.size()) - 1; }
  // The fallback -1 tells a stage that was never stored from a stored 0.
  int32_t EnemyStageStored() const { return prefs.GetInt(dm->gameConfig.enemyStageDataTag, -1); }
};

// Every load reaches the same state: progress read again, per-battle values reset, the bars
// faded in anew and the map replaced.
TEST_F(GameManagerTest, EveryLoadReadsTheProgressShowsTheBarsAndReplacesTheMap) {
  const Calls bars{"Top.ShowView",    "Top.InitView",       "Bottom.InitView",
                   "Bottom.ShowView", "DailyTask.InitView", "DailyTask.ShowView"};
  prefs.SetInt(dm->gameConfig.enemyStageDataTag, 3);
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    // Spoils the state before each load, so the expected values have to come from the load itself.
    // The second pass also finds the first pass's map in place and must replace it.
    dm->coinInGame = 12;
    dm->enemyStage = 0;
    gm->currentGameState = GAME_STATE::LOSE;
    log.Clear();
    gm->LoadGame();
    EXPECT_EQ(gm->currentGameState, GAME_STATE::HOME);
    EXPECT_EQ(log.calls, bars);
    EXPECT_EQ(dm->enemyStage, 3);
    EXPECT_EQ(dm->coinInGame, 0);
    ASSERT_TRUE(pool->mapObj);
    EXPECT_EQ(pool->mapObj->name(), TemplateName(dm->stageConfig[3].MapPrefab));
    // The replaced map lives on until the end of the frame, so the copies are counted after one.
    scene.Frame(kFrame);
    EXPECT_EQ(MapCopies(), 1);
  }
}

TEST_F(GameManagerTest, TheBasesStandAQuarterBeyondTheScreenEdgesAtTheVerticalMiddle) {
  dm->playerStage = 1;
  dm->enemyStage = 3;
  gm->CreateScene();

  ASSERT_EQ(pool->towerList.size(), 2u);
  TowerController& ours = *pool->towerList[0];
  TowerController& theirs = *pool->towerList[1];
  const Vec3 eye = camera->transform().position();
  // The orthographic size is half the view's height, so this is half its width. With a size of 5
  // and an aspect of 2 it is 10, and the bases stand 10.25 to either side of the eye.
  const float halfWidth = camera->orthographicSize * camera->aspect;
  EXPECT_TRUE(SamePoint(ours.transform().position(), {eye.x - halfWidth - 0.25f, eye.y, 0}, 1e-5f));
  EXPECT_TRUE(
      SamePoint(theirs.transform().position(), {eye.x + halfWidth + 0.25f, eye.y, 0}, 1e-5f));
  // The player's base is of the player's age, the enemy's of the enemy's.
  EXPECT_EQ(ours.gameObject().name(), TemplateName(dm->stageConfig[1].BasePrefab));
  EXPECT_EQ(theirs.gameObject().name(), TemplateName(dm->stageConfig[3].BaseEnemyPrefab));
  EXPECT_EQ(ours.currentTowerType, TOWER_TYPE::WARRIOR);
  EXPECT_EQ(theirs.currentTowerType, TOWER_TYPE::ENEMY);
  // Each side spawns from the base just built for it: the game manager takes our base's point, the
  // waves take the enemy's.
  EXPECT_EQ(gm->unitSpawnPoint.get(), ours.spawnPoint.get());
  EXPECT_EQ(waves->enemySpawnPoint.get(), theirs.spawnPoint.get());
}

TEST_F(GameManagerTest, AUnitAppearsWithinHalfAUnitRightAndUpOfTheSpawnPointDrawnXFirst) {
  gm->CreateScene();
  const Vec3 at = gm->unitSpawnPoint->position();
  for (int i = 0; i < 40; ++i) {
    // A copy of the scene's generator, taken before the spawn, yields the same numbers the spawn
    // is about to draw. It predicts the place only while the spawn draws x and then y before
    // anything else.
    Random draws = scene.random();
    gm->SpawnUnits(i % 4);
    const float dx = draws.Range(0.0f, 0.5f);
    const float dy = draws.Range(0.0f, 0.5f);
    ASSERT_EQ(pool->warriorList.size(), size_t(i + 1));
    UnitController& unit = *pool->warriorList.back();
    const Vec3 p = unit.transform().position();
    EXPECT_TRUE(SamePoint(p, at + Vec3{dx, dy, 0})) << "spawn " << i;
    EXPECT_TRUE(p.x >= at.x && p.x <= at.x + 0.5f && p.y >= at.y && p.y <= at.y + 0.5f);
    EXPECT_EQ(unit.currentUnitType, BaseController::UNIT_TYPE::WARRIOR);
    EXPECT_EQ(unit.gameObject().name(),
              TemplateName(dm->stageConfig[0].Units[size_t(i % 4)]->unitPrefab));
  }
}

// Only the current mission counts, only when it is the spawn mission of that slot in the
// player's age, and never for slot 3. The mission before the current one carries the number
// that a wrong reading would match.
TEST_F(GameManagerTest, ASpawnAdvancesOnlyTheCurrentSpawnMissionOfItsSlotAndAge) {
  struct Row {
    int32_t playerStage, enemyStage;
    int slot;
    int32_t currentTaskID;
    bool advances;
  };
  // A slot's mission is 3 × age + slot, for slots 0 to 2. Row three looks for 6, row four for 4
  // although the enemy's age would give 7, and row five gives 3 × 2 + 3 = 9, which is slot 0 of
  // age 3 and must not count for slot 3.
  const Row rows[] = {
      {2, 0, 1, 7, true},   // 3 × 2 + 1
      {0, 0, 2, 2, true},   // the first age's third slot
      {2, 0, 0, 7, false},  // another slot's mission
      {1, 2, 1, 7, false},  // the enemy's age does not count
      {2, 0, 3, 9, false},  // slot 3 never, even where the numbers would match
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "P " << r.playerStage << " slot " << r.slot);
    dm->playerStage = r.playerStage;
    dm->enemyStage = r.enemyStage;
    dm->ResetDailyTask();
    ASSERT_GE(dm->currentDailyTaskList.size(), 2u);
    DailyTaskItem& before = dm->currentDailyTaskList[0];
    DailyTaskItem& current = dm->currentDailyTaskList[1];
    // In the rows that must not advance this gives 6, 4 and 9, so a search through the whole chain
    // would be caught. In the others 24 differs from both 7 and 2.
    before.taskID = r.advances ? 24 : 3 * r.playerStage + r.slot;
    current.taskID = r.currentTaskID;
    before.Reset();
    current.Reset();
    dm->currentDailyTaskProgress = 1;
    log.Clear();

    gm->SpawnUnits(r.slot);

    EXPECT_EQ(current.GetTaskProgress(), r.advances ? 1.0 : 0.0);
    if (before.taskID != current.taskID) {
      EXPECT_EQ(before.GetTaskProgress(), 0.0);
    }
    EXPECT_EQ(log.calls, r.advances ? Calls{"DailyTask.Refresh"} : Calls{});
  }
}

TEST_F(GameManagerTest, AWinWithCoinsReportsTheOldStageAtOnceAndAdvancesItASecondLater) {
  const int32_t last = lastAge();
  dm->enemyStage = last;
  dm->tutorialStep = 2;  // a win changes no tab lock
  dm->coinInGame = 3;
  gm->LoadMap();
  const GameObject* map = pool->mapObj.get();
  gm->currentGameState = GAME_STATE::IN_BATTLE;
  log.Clear();

  gm->Win();
  EXPECT_EQ(gm->currentGameState, GAME_STATE::WIN);
  EXPECT_EQ(events.events, Calls{"finish_level" + std::to_string(last)});
  EXPECT_EQ(events.attributions, Calls{"finishPurpose" + std::to_string(last)});
  EXPECT_TRUE(log.calls.empty());
  EXPECT_FALSE(PopupShown());

  // Stops one frame short of the second, so the next frame alone must bring the delayed steps.
  Run(1 - kFrame);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(dm->enemyStage, last);
  scene.Frame(kFrame);
  // The mission chain restarts, then the stage wraps to the first age, then the reward opens.
  EXPECT_EQ(log.calls, Join({"DailyTask.RefreshRWTask"}, kReward));
  // The stage as it stood at each logged call: the missions are refreshed while it is still the
  // old one, and both reward calls already see 0.
  EXPECT_EQ(log.enemyStages, (std::vector<int32_t>{last, 0, 0}));
  EXPECT_EQ(EnemyStageStored(), 0);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(gm->currentGameState, GAME_STATE::WIN);
  EXPECT_EQ(pool->mapObj.get(), map) << "the map waits for the reward to be taken";

  Run(2);
  EXPECT_EQ(log.calls.size(), 3u);
  gm->BackToHome();
  EXPECT_EQ(pool->mapObj->name(), TemplateName(dm->stageConfig[0].MapPrefab));
}

TEST_F(GameManagerTest, AWinWithoutCoinsGoesHomeAtOnceAndKeepsTheStageAndTheMissions) {
  dm->enemyStage = 2;
  dm->tutorialStep = 1;
  dm->coinInGame = 0;
  dm->currentDailyTaskProgress = 1;
  gm->LoadMap();
  gm->CreateScene();
  gm->SpawnUnits(0);
  gm->currentGameState = GAME_STATE::IN_BATTLE;
  scene.Frame(kFrame);
  log.Clear();

  gm->Win();
  EXPECT_EQ(gm->currentGameState, GAME_STATE::HOME);
  EXPECT_EQ(log.calls, kBackHome);
  EXPECT_TRUE(pool->warriorList.empty());
  EXPECT_TRUE(pool->towerList.empty());
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(events.events, Calls{"finish_level2"});
  EXPECT_EQ(events.attributions, Calls{"finishPurpose2"});

  // Runs past the second after which a win with coins would advance the stage, to show that
  // nothing follows here.
  Run(2);
  EXPECT_EQ(log.calls, kBackHome) << "no mission restart and no reward screen";
  EXPECT_EQ(dm->enemyStage, 2);
  EXPECT_EQ(dm->currentDailyTaskProgress, 1);
  EXPECT_EQ(MapCopies(), 1);
  EXPECT_EQ(pool->mapObj->name(), TemplateName(dm->stageConfig[2].MapPrefab));
}

TEST_F(GameManagerTest, TheRatingPopupFollowsAWinOnlyWhileThePlayerHasNotRated) {
  // With coins the popup comes a second later, without coins at once. aSecondLater is whether it
  // is visible by then, so it stays true for a popup that was shown at once.
  struct Row {
    double coins;
    bool rated;
    bool atOnce, aSecondLater;
  };
  for (const Row& r : {Row{0, false, true, true}, Row{0, true, false, false},
                       Row{5, false, false, true}, Row{5, true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "coins " << r.coins << " rated " << r.rated);
    ui->ratingPopup->SetActive(false);
    rate->set_user_rated(r.rated);
    dm->coinInGame = r.coins;
    gm->currentGameState = GAME_STATE::IN_BATTLE;
    gm->Win();
    EXPECT_EQ(PopupShown(), r.atOnce);
    // Also finishes the delayed part of this win, so that it cannot open the popup during the next
    // row.
    Run(1);
    EXPECT_EQ(PopupShown(), r.aSecondLater);
  }
}

TEST_F(GameManagerTest, TheEndOfBattleEventsNameTheEnemyStage) {
  // More ages than the game has, so the two-digit stages can be won.
  const std::vector<StageConfig> ages = dm->stageConfig;
  while (dm->stageConfig.size() < 13) dm->stageConfig.push_back(ages[dm->stageConfig.size() % 5]);
  struct Row {
    int32_t stage;
    Calls attribution;
    std::string analytics;
  };
  // The attribution event is expected for stages 0 to 9 and the analytics event for every row; 9
  // and 10 stand on either side of the limit.
  const Row rows[] = {{0, {"finishPurpose0"}, "finish_level0"},
                      {7, {"finishPurpose7"}, "finish_level7"},
                      {9, {"finishPurpose9"}, "finish_level9"},
                      {10, {}, "finish_level10"},
                      {12, {}, "finish_level12"}};
  dm->coinInGame = 1;
  for (const Row& r : rows) {
    events.events.clear();
    events.attributions.clear();
    dm->enemyStage = r.stage;
    gm->currentGameState = GAME_STATE::IN_BATTLE;
    gm->Win();
    EXPECT_EQ(events.attributions, r.attribution) << "stage " << r.stage;
    EXPECT_EQ(events.events, Calls{r.analytics});
  }
}

TEST_F(GameManagerTest, ALossUnlocksByTutorialStepAndOpensTheRewardOnlyWithCoins) {
  struct Row {
    int32_t tutorialStep;
    double coins;
    Calls atOnce, aSecondLater;
    GAME_STATE state;
  };
  // Two independent choices: the tutorial step decides the unlock calls (1 and 2 have some, 0 and
  // 5 none), and the coins decide between a reward a second later in state LOSE and going home at
  // once. aSecondLater lists only the calls added after the first check.
  const Row rows[] = {
      {2, 4, {"Bottom.TutorialStep2"}, kReward, GAME_STATE::LOSE},
      {1, 4, {"Battle.HideArrow", "Bottom.TutorialStep1"}, kReward, GAME_STATE::LOSE},
      {5, 4, {}, kReward, GAME_STATE::LOSE},
      {2, 0, Join({"Bottom.TutorialStep2"}, kBackHome), {}, GAME_STATE::HOME},
      {1, 0, Join({"Battle.HideArrow", "Bottom.TutorialStep1"}, kBackHome), {}, GAME_STATE::HOME},
      {0, 0, kBackHome, {}, GAME_STATE::HOME},
  };
  dm->enemyStage = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "step " << r.tutorialStep << " coins " << r.coins);
    dm->tutorialStep = r.tutorialStep;
    dm->coinInGame = r.coins;
    gm->currentGameState = GAME_STATE::IN_BATTLE;
    log.Clear();
    gm->Lose();
    EXPECT_EQ(log.calls, r.atOnce);
    EXPECT_EQ(gm->currentGameState, r.state);
    Run(1);
    EXPECT_EQ(log.calls, Join(r.atOnce, r.aSecondLater));
    EXPECT_EQ(dm->enemyStage, 1);
    // The unlock is only a call to the screens; the step itself is left as it was.
    EXPECT_EQ(dm->tutorialStep, r.tutorialStep);
  }
  EXPECT_TRUE(events.events.empty());
  EXPECT_TRUE(events.attributions.empty());
  EXPECT_FALSE(PopupShown());
}

TEST_F(GameManagerTest, BackHomeEmptiesTheListsAtOnceAndLeavesOneMapFromTheNextFrame) {
  gm->LoadMap();
  gm->CreateScene();
  gm->SpawnUnits(0);
  gm->SpawnUnits(1);
  // One wave that, after InitWave and a frame, has put two enemies in the pool, so that all three
  // lists have something to lose.
  waves->waveConfig = {WavesConfig{{{0, 2, 0}}, {}}};
  gm->currentGameState = GAME_STATE::IN_BATTLE;
  waves->InitWave();
  scene.Frame(kFrame);
  ASSERT_EQ(pool->enemyList.size(), 2u);
  gm->currentGameState = GAME_STATE::WIN;

  gm->BackToHome();
  EXPECT_TRUE(pool->warriorList.empty());
  EXPECT_TRUE(pool->enemyList.empty());
  EXPECT_TRUE(pool->towerList.empty());
  EXPECT_EQ(gm->currentGameState, GAME_STATE::HOME);
  EXPECT_EQ(MapCopies(), 2) << "the old map goes at the end of the frame";

  scene.Frame(kFrame);
  EXPECT_EQ(MapCopies(), 1);
  ASSERT_TRUE(pool->mapObj);
  EXPECT_TRUE(scene.FindObjectsOfType<UnitController>(true).empty());
  EXPECT_TRUE(scene.FindObjectsOfType<TowerController>(true).empty());
}

TEST_F(GameManagerTest, TheGKeyAddsAThousandGemsInEveryState) {
  waves->isAllWavesSpawned = true;  // no enemies while the state says battle
  for (GAME_STATE state :
       {GAME_STATE::HOME, GAME_STATE::IN_BATTLE, GAME_STATE::LOSE, GAME_STATE::WIN}) {
    gm->currentGameState = state;
    const int32_t before = dm->gems;
    scene.input().PressKey(Key::kG);
    scene.Frame(kFrame);
    EXPECT_EQ(dm->gems, before + 1000) << "state " << int(state);
    // No key release is simulated: the press counts for one frame and is gone in the next.
    scene.Frame(kFrame);
    EXPECT_EQ(dm->gems, before + 1000) << "one press, one credit";
  }
}

}  // namespace
}  // namespace gh::flow_test
