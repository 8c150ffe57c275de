// Battle coins: the S-shaped path, the flight and the landing that counts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/configs/daily_task_item.h"
#include "game/managers/common.h"
#include "game/ui/flying_coin.h"
#include "ui_battle_fixture.h"

namespace gh::ui_test {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ArcCase {
  Vec3 start, end;
  float height;
  Vec3 middle;  // at t = 0.5
};

class SampleParabolaTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(SampleParabolaTest, RunsEvenlyAlongTheLineAndBowsByTheHeightAtItsMiddle) {
  const ArcCase c = GetParam();
  EXPECT_EQ(BattleView::SampleParabola(c.start, c.end, c.height, 0), c.start);
  ExpectNear(BattleView::SampleParabola(c.start, c.end, c.height, 1), c.end, 1e-4f);
  ExpectNear(BattleView::SampleParabola(c.start, c.end, c.height, 0.5f), c.middle, 1e-3f);
}

constexpr float kHalfRoot2 = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Arcs, SampleParabolaTest,
    ::testing::Values(
        // Level ends (within 0.1): straight down or up.
        ArcCase{{0, 0, 0}, {200, 0, 0}, -100, {100, -100, 0}},
        ArcCase{{0, 0, 0}, {200, 0, 0}, 100, {100, 100, 0}},
        ArcCase{{0, 5, 0}, {-200, 5.09f, 0}, 100, {-100, 105.045f, 0}},
        // Sloped: across the line, towards its upper side for a positive height.
        ArcCase{{0, 0, 0}, {100, 100, 0}, 100, {50 - 100 * kHalfRoot2, 50 + 100 * kHalfRoot2, 0}},
        ArcCase{{0, 0, 0}, {100, 100, 0}, -100, {50 + 100 * kHalfRoot2, 50 - 100 * kHalfRoot2, 0}},
        ArcCase{{100, 100, 0}, {0, 0, 0}, 100, {50 - 100 * kHalfRoot2, 50 + 100 * kHalfRoot2, 0}},
        // Ends that differ only in y get no push at all.
        ArcCase{{0, 0, 0}, {0, 300, 0}, 100, {0, 150, 0}}));

using FlyingCoinTest = UiBattleFixture;

TEST_F(FlyingCoinTest, ThePathIsAnSOfTwentyPointsFromTheSpawnPointToTheCounter) {
  StartBattle();
  const Vec3 at{-2, 0.5f, 0};
  battle->SpawnCoin(at, 10);

  const Vec3 screen = camera->WorldToScreenPoint(at - camera->forward());
  RectTransform& coin = *battle->spawnedCoinRect;
  ExpectNear(coin.transform().position(), {screen.x, screen.y, 0}, 1e-3f);
  EXPECT_EQ(coin.transform().parent(), &battle->coinRootPanel->transform());
  EXPECT_EQ(coin.transform().localScale(), Vec3(1, 1, 1));

  const std::vector<Vec3>& path = battle->coinPathPoints;
  ASSERT_EQ(path.size(), 20u);
  const Vec3 a = coin.transform().localPosition();
  const Vec3 b = battle->targetRoot->transform().localPosition();
  const Vec3 mid = battle->coinPathMidPoint;
  ExpectNear(mid, a + (b - a) * 0.5f, 1e-3f);
  EXPECT_EQ(path[0], a);
  ExpectNear(path[9], mid, 1e-3f);
  EXPECT_EQ(path[10], mid);
  ExpectNear(path[19], b, 1e-3f);
  // Each point stands exactly where the arc puts it, in 32-bit floats.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(path[size_t(i)], BattleView::SampleParabola(a, mid, -100, float(i) / 9.0f));
    EXPECT_EQ(path[size_t(10 + i)], BattleView::SampleParabola(mid, b, 100, float(i) / 9.0f));
  }
}

// Coins are earned beyond the screen's edges too (the enemy base stands past the right one, and
// a dying unit throws its coin up to two units away): each stays wholly on screen for its whole
// flight, and one earned in view still starts where it was earned.
TEST_F(FlyingCoinTest, EveryCoinStaysOnScreenForItsWholeFlight) {
  StartBattle();
  const float right = camera->ViewportToWorldPoint({1, 0.5f, 0}).x;
  const float left = camera->ViewportToWorldPoint({0, 0.5f, 0}).x;
  const float top = camera->ViewportToWorldPoint({0.5f, 1, 0}).y;
  struct Case {
    const char* what;
    Vec3 at;
  };
  const Case cases[] = {{"a hit on the enemy base", {right + 0.75f, 0.5f, 0}},
                        {"a death at the enemy base", {right + 1.5f, 2.5f, 0}},
                        {"beyond the player's base", {left - 2, -1.5f, 0}},
                        {"above the view", {0, top + 1, 0}},
                        {"low at the right edge", {right - 0.1f, -2.5f, 0}}};
  for (const Case& c : cases) {
    battle->SpawnCoin(c.at, 1);
    Ref<GameObject> coin(battle->spawnedCoinRect->gameObject());
    const RectTransform& rect = *battle->spawnedCoinRect;
    for (int frame = 0; frame < 160 && coin && coin->activeInHierarchy(); ++frame) {
      const Vec2 centre = rect.worldCenter(), half = rect.sizeDelta * 0.5f;
      ASSERT_GE(centre.x - half.x, 0) << c.what << " frame " << frame;
      ASSERT_LE(centre.x + half.x, kCanvasWidth) << c.what << " frame " << frame;
      ASSERT_GE(centre.y - half.y, 0) << c.what << " frame " << frame;
      ASSERT_LE(centre.y + half.y, kCanvasHeight) << c.what << " frame " << frame;
      scene.Frame(1.0f / 64);
    }
  }
  // In view and clear of the edges a coin appears right where it was earned.
  const Vec3 inView{1, 0.5f, 0};
  battle->SpawnCoin(inView, 1);
  const Vec3 screen = camera->WorldToScreenPoint(inView - camera->forward());
  ExpectNear(battle->spawnedCoinRect->transform().position(), {screen.x, screen.y, 0}, 1e-3f);
}

// Five coins fly at once, each with its own drawn wait; each counts at its wait + 1 s, the
// first possible at 1.75 s and the last at 2.5 s after its spawn.
TEST_F(FlyingCoinTest, ACoinCountsOneSecondAfterItsWaitAndNeverBefore) {
  StartBattle();
  gm->currentGameState = GAME_STATE::WIN;  // no food production; coins fly whatever the state
  std::vector<float> due;
  for (int k = 0; k < 5; ++k) {
    battle->SpawnCoin({float(k) - 2, 0, 0}, 10);
    due.push_back(battle->delayGetCoin + 1.0f);
    EXPECT_GE(battle->delayGetCoin, 0.75f);
    EXPECT_LE(battle->delayGetCoin, 1.5f);
  }
  constexpr float kFrame = 0.01f;
  std::vector<float> counted;
  double before = 0;
  for (float t = kFrame; t < 3.0f; t += kFrame) {
    scene.Frame(kFrame);
    if (dm->coinInGame > before) {
      const int landed = int((dm->coinInGame - before) / 10 + 0.5);
      for (int n = 0; n < landed; ++n) counted.push_back(t);
      before = dm->coinInGame;
      EXPECT_EQ(battle->coinInGameTxt->text, Common::ConvertPrice(dm->coinInGame));
      EXPECT_EQ(Heard(), Clip(dm->soundConfig.CoinDrop.front()));
    }
  }
  ASSERT_EQ(counted.size(), 5u);
  std::sort(due.begin(), due.end());
  for (size_t k = 0; k < due.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(counted[k], due[k] - 1e-4f) << "counted before it landed";
    EXPECT_LE(counted[k], due[k] + 3 * kFrame);
    EXPECT_GE(counted[k], 1.75f - 1e-4f);
    EXPECT_LE(counted[k], 2.5f + 3 * kFrame);
  }
  EXPECT_EQ(dm->coinInGame, 50);
}

TEST_F(FlyingCoinTest, TheCoinVanishesAtTheCounterThenTheIconBumpsAndTheCoinIsGone) {
  StartBattle();
  battle->SpawnCoin({1, 0, 0}, 7);
  const float d = battle->delayGetCoin;
  Ref<GameObject> coin(battle->spawnedCoinRect->gameObject());
  const Vec3 target = battle->targetRoot->transform().localPosition();
  Transform& icon = battle->coinImage->transform();

  Run(d - 0.05f);
  EXPECT_EQ(coin->transform().localPosition(), battle->coinPathPoints[0]) << "waits where earned";
  Run(0.85f);  // d + 0.8: arrived
  EXPECT_FALSE(coin->activeSelf());
  ExpectNear(coin->transform().localPosition(), target, 1e-3f);
  EXPECT_GT(icon.localScale().x, 1);
  EXPECT_EQ(dm->coinInGame, 0);
  Run(0.25f);  // d + 1.05: counted, the coin destroyed, the icon shrinking back
  EXPECT_EQ(dm->coinInGame, 7);
  EXPECT_FALSE(coin);
  Run(0.3f);  // d + 1.35
  EXPECT_EQ(icon.localScale(), Vec3(1, 1, 1));
}

class CoinMissionTest : public UiBattleFixture {
 protected:
  // Makes the chain's current mission the coin mission of the player's age, or another one.
  DailyTaskItem& MakeCurrent(bool coinMission) {
    const int32_t coinId = 2 * dm->playerStage + 15;
    for (size_t i = 0; i < dm->currentDailyTaskList.size(); ++i)
      if ((dm->currentDailyTaskList[i].taskID == coinId) == coinMission) {
        dm->currentDailyTaskProgress = int32_t(i);
        return dm->currentDailyTaskList[i];
      }
    ADD_FAILURE() << "no such mission in the chain";
    return dm->currentDailyTaskList.front();
  }
};

TEST_F(CoinMissionTest, LandingCoinsAdvanceTheCoinMissionByTheirValue) {
  StartBattle();
  DailyTaskItem& task = MakeCurrent(true);
  ASSERT_GE(task.taskTotal, 50);
  const double progress = task.GetTaskProgress();
  for (int k = 0; k < 5; ++k) battle->SpawnCoin({0, 0, 0}, 10);
  Run(1.7f);
  EXPECT_EQ(task.GetTaskProgress(), progress);
  Run(0.9f);
  EXPECT_EQ(task.GetTaskProgress(), progress + 50);
  EXPECT_EQ(missions->refreshes, 5);
}

TEST_F(CoinMissionTest, WithAnotherMissionCurrentCoinsRaiseOnlyTheBattleCoins) {
  StartBattle();
  DailyTaskItem& task = MakeCurrent(false);
  const double progress = task.GetTaskProgress();
  battle->SpawnCoin({0, 0, 0}, 10);
  Run(2.6f);
  EXPECT_EQ(dm->coinInGame, 10);
  EXPECT_EQ(task.GetTaskProgress(), progress);
  EXPECT_EQ(missions->refreshes, 0);
}

}  // namespace
}  // namespace gh::ui_test
