// The loading overlay hands over to the game, and the home screen's Battle button starts a
// battle, with the tutorial's pointer on it at the first step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/controllers/tower_controller.h"
#include "game/managers/pool_manager.h"
#include "game/managers/wave_manager.h"
#include "game/ui/home_screens.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

using GAME_STATE = GameManager::GAME_STATE;

// Drives the start of the game and the home screen by hand-stepped frames and simulated taps.
// Tests about the loading overlay call Build with a loading time and step the frames themselves,
// while the others call Boot and start from the home screen. Saved preferences and data edits are
// put in place before either call, so that the game starts with them. After a tap on Battle the
// tests read the game state, the pool's bases, the wave manager, the tutorial step and the
// screens' canvas groups.
class LoadingAndHome : public UiGameTest {
 protected:
  size_t MapObjects() const {
    const std::string& map = dm().stageConfig[size_t(dm().enemyStage)].MapPrefab;
    size_t n = 0;
    // A replaced map can still be in the scene's list while it waits to be destroyed, so one
    // already marked for that is not counted.
    for (const auto& o : scene->objects())
      if (o->name() == map && !o->destroyRequested()) ++n;
    return n;
  }
  Button& battleButton() {
    Button* b = BattleButtonOf(home());
    EXPECT_NE(b, nullptr);
    return *b;
  }
  DataManager& dm() const { return *refs.dataManager; }
};

// A load puts a new map in place of the old one, so a changed map object marks a frame that
// loaded the game.
TEST_F(LoadingAndHome, TwoSecondsInHalfSecondFramesLoadFromTheFourthFrameUntilTheFadeEnds) {
  prefs.SetInt(testing::RealGameData().data->gameConfig.gemTag, 42);
  Build(2);
  std::vector<int> loadingFrames;
  // Starts null, so the first map counts as a change and its frame is recorded as a load.
  GameObject* map = nullptr;
  for (int frame = 1; frame <= 8; ++frame) {
    scene->Frame(0.5f);
    GameObject* now = refs.poolManager->mapObj.get();
    if (now != map) loadingFrames.push_back(frame);
    map = now;
    if (frame <= 3) {
      EXPECT_FLOAT_EQ(loading->timer, 0.5f * float(frame));
    }
  }
  // With a loading time of 2, frames 1 to 3 bring the timer to 0.5, 1.0 and 1.5. Frame 4 would
  // reach 2, so it loads instead of adding to the timer, and frame 5 loads once more before the
  // overlay is gone.
  EXPECT_EQ(loadingFrames, (std::vector<int>{4, 5}));
  EXPECT_FLOAT_EQ(loading->timer, 1.5f) << "the timer stops short of the loading time";
  EXPECT_FALSE(loading->gameObject().activeSelf());

  EXPECT_EQ(gm().currentGameState, GAME_STATE::HOME);
  EXPECT_EQ(dm().gems, 42);
  EXPECT_EQ(top().gemCacheTxt->text, "42");
  EXPECT_EQ(dm().coinInGame, 0);
  EXPECT_EQ(ui().bottomView->currentTab, BottomView::TAB_STATE::BATTLE);
  EXPECT_EQ(top().titleTxt->text, "Battle");
  EXPECT_EQ(MapObjects(), 1u);
  EXPECT_EQ(home().canvasGroup->alpha, 1);
  EXPECT_EQ(mission().canvasGroup->alpha, 1);
}

// The blood splashes the pool makes at start are the data file's number.
TEST_F(LoadingAndHome, ThePoolStartsWithTheDataFilesNumberOfSplashes) {
  for (int32_t splashes : {0, 3, 11}) {
    // Set before Boot, because the splashes are made at start; 0 checks that an empty pool is
    // accepted.
    editData = [splashes](GameData& d) { d.scene.poolManager.initAmount = splashes; };
    Boot();
    EXPECT_EQ(refs.poolManager->bloodVfxPools.size(), size_t(splashes));
  }
}

TEST_F(LoadingAndHome, NoLoadingTimeOpensTheGameInTheFirstFrame) {
  Build(0);
  // Building the scene loads nothing by itself; the map appears only once a frame has run.
  EXPECT_EQ(refs.poolManager->mapObj.get(), nullptr);
  scene->Frame(kFrame);
  EXPECT_NE(refs.poolManager->mapObj.get(), nullptr);
}

TEST_F(LoadingAndHome, TheOverlayTakesEveryTapUntilItIsGone) {
  Build(0);
  Run(0.16f);  // the home screen has faded in; the overlay is still fading out
  ASSERT_TRUE(loading->gameObject().activeSelf());
  // With the home screen already interactable, only the overlay can be what stops the tap that
  // follows.
  ASSERT_TRUE(home().canvasGroup->interactable);
  Tap(battleButton());
  EXPECT_EQ(gm().currentGameState, GAME_STATE::HOME);
  Run(0.2f);
  ASSERT_FALSE(loading->gameObject().activeSelf());
  Tap(battleButton());
  EXPECT_EQ(gm().currentGameState, GAME_STATE::IN_BATTLE);
}

TEST_F(LoadingAndHome, AtTheFirstStepThePointerBobsAtBattleUntilItIsPressed) {
  Build(0);
  GameObject& arrow = *home().arrowObj;
  const float rest = arrow.transform().localPosition().y;
  // The high mark starts far below the pointer's travel, so it has to come from a frame that was
  // seen. The low mark starts at rest, so a pointer that never moved would fail the check for a
  // 100-unit dip.
  float low = rest, high = rest - 1000;
  for (int i = 0; i < 150; ++i) {
    scene->Frame(kFrame);
    low = std::min(low, arrow.transform().localPosition().y);
    high = std::max(high, arrow.transform().localPosition().y);
  }
  ASSERT_TRUE(arrow.activeSelf());
  EXPECT_NEAR(low, rest - 100, 0.5f);
  EXPECT_NEAR(high, rest, 0.5f);

  Tap(battleButton());
  EXPECT_EQ(gm().currentGameState, GAME_STATE::IN_BATTLE);
  EXPECT_FALSE(arrow.activeSelf());
  EXPECT_EQ(dm().tutorialStep, 1);
  // The default of -1 tells a step that was never saved from a saved 1.
  EXPECT_EQ(prefs.GetInt("Tutorial", -1), 1);
}

TEST_F(LoadingAndHome, AfterTheTutorialBattleLeavesTheStepAndShowsNoPointer) {
  prefs.SetInt("Tutorial", 5);
  Boot();
  EXPECT_FALSE(home().arrowObj->activeSelf());
  Tap(battleButton());
  EXPECT_EQ(gm().currentGameState, GAME_STATE::IN_BATTLE);
  EXPECT_EQ(dm().tutorialStep, 5);
}

// Notes what the game looks like when the battle interface is filled.
class NotingBattleView : public BattleView {
 public:
  // Values copied at the moment of a call, since the battle goes on changing the managers
  // afterwards.
  struct Seen {
    GAME_STATE state;
    int32_t food;
    double coins;
    size_t bases;
  };
  void InitView() override { seen.push_back(Now("init")); }
  void ShowView() override { seen.push_back(Now("show")); }
  // Also records the call's name, so calls and seen grow together and the same index in both means
  // the same call.
  Seen Now(const char* what) {
    calls.push_back(what);
    GameManager& gm = *GameManager::instance;
    return {gm.currentGameState, gm.dataManager->food, gm.dataManager->coinInGame,
            gm.poolManager->towerList.size()};
  }
  std::vector<Seen> seen;
  std::vector<std::string> calls;
};

TEST_F(LoadingAndHome, BattleSetsTheStateResetsTheBattleSwapsTheScreensThenPlacesTheBases) {
  Boot();
  NotingBattleView& noted = scene->CreateObject("noted").AddComponent<NotingBattleView>();
  // Swapped in after Boot and before the tap, so the battle's start calls the noting view instead
  // of the game's own.
  ui().battleView = &noted;
  // Leftovers of an earlier battle: coins, food and the finished-waves flag all start off their
  // fresh values, so a skipped reset would show.
  dm().coinInGame = 77;
  dm().food = 40;
  refs.waveManager->isAllWavesSpawned = true;
  Tap(battleButton());

  const int32_t slot0Cost = dm().stageConfig[size_t(dm().playerStage)].unitData[0].foodGenerator;
  EXPECT_EQ(noted.calls, (std::vector<std::string>{"init", "show"}));
  for (const auto& s : noted.seen) {
    EXPECT_EQ(s.state, GAME_STATE::IN_BATTLE);
    EXPECT_EQ(s.food, slot0Cost - 3) << "the battle values are reset first";
    EXPECT_EQ(s.coins, 0);
    // Both view calls must see no bases, yet two stand once the tap is done, which fixes the
    // order.
    EXPECT_EQ(s.bases, 0u) << "the bases come after the screens";
  }
  ASSERT_EQ(refs.poolManager->towerList.size(), 2u);
  EXPECT_NE(refs.waveManager->enemySpawnPoint.get(), nullptr);
  EXPECT_FALSE(refs.waveManager->isAllWavesSpawned) << "the waves started";

  Run(0.2f);
  EXPECT_EQ(home().canvasGroup->alpha, 0);
  EXPECT_FALSE(home().canvasGroup->blocksRaycasts);
  EXPECT_EQ(ui().bottomView->canvasGroup->alpha, 0);
  EXPECT_EQ(mission().canvasGroup->alpha, 1);
  EXPECT_EQ(top().canvasGroup->alpha, 1) << "the top bar stays during a battle";
}

// The home screen takes taps while it fades out: a second tap on Battle starts nothing more.
TEST_F(LoadingAndHome, BattleTappedTwiceDuringTheFadeStartsOneBattle) {
  for (int framesApart : {1, 4}) {
    SCOPED_TRACE(::testing::Message() << framesApart << " frames apart");
    Boot();
    const int32_t step = dm().tutorialStep;
    Tap(battleButton());
    // For 1 no time is added between the taps; for 4 it is three frames.
    Run(float(framesApart - 1) * kFrame);
    ASSERT_TRUE(home().canvasGroup->interactable) << "the screen still takes the second tap";
    Tap(battleButton());
    Run(0.2f);
    EXPECT_EQ(refs.poolManager->towerList.size(), 2u);
    // The scene is searched as well as the pool's list, since a base dropped from the list could
    // still be standing.
    EXPECT_EQ(scene->FindObjectsOfType<TowerController>().size(), 2u) << "one base a side";
    // Stops the test here on a wrong count, because the next check indexes the second base.
    ASSERT_EQ(refs.poolManager->towerList.size(), 2u);
    EXPECT_EQ(refs.waveManager->enemySpawnPoint.get(),
              refs.poolManager->towerList[1]->spawnPoint.get())
        << "the waves come from the enemy base that stands";
    // From step 0 two taps must still give 1, not 2; any other step stays as it was.
    EXPECT_EQ(dm().tutorialStep, step == 0 ? 1 : step) << "the tutorial moved on once at most";
  }
}

}  // namespace
}  // namespace gh::ui_test
