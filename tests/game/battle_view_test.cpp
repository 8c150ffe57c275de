// The battle interface: food production, the unit keys, the bonus food and the wave banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/controllers/unit_controller.h"
#include "game/ui/ui_kit.h"
#include "ui_battle_fixture.h"

namespace gh::ui_test {
namespace {

using BattleViewTest = UiBattleFixture;

TEST_F(BattleViewTest, FoodWithAOneSecondIntervalComesEveryFourthFrameOfPointThree) {
  StartBattle();
  // Set after StartBattle, because the start works the interval out anew from the card factor and
  // the production speed and would overwrite it.
  battle->foodProduceInterval = 1;
  const int32_t start = dm->food;
  // The timer reads 0.3, 0.6, 0.9, 1.2: food, and the extra 0.2 s is dropped.
  const std::vector<int32_t> gained = {0, 0, 0, 1, 1, 1, 1, 2};
  for (size_t frame = 0; frame < gained.size(); ++frame) {
    scene.Frame(0.3f);
    EXPECT_EQ(dm->food, start + gained[frame]) << "after frame " << frame + 1;
  }
  EXPECT_EQ(battle->foodTxt->text, std::to_string(start + 2));
  // The eighth frame paid and emptied the timer, so this ninth frame alone fills the bar: 0.3 s of
  // a 1 s interval. Had the surplus been carried over, 2.7 s in all would leave the bar at 0.7.
  scene.Frame(0.3f);
  EXPECT_NEAR(battle->foodProductionProgress->fillAmount(), 0.3f, 1e-6f);
}

TEST_F(BattleViewTest, NoFoodWhileTimeStandsStillOrTheBattleIsOver) {
  StartBattle();
  battle->foodProduceInterval = 1;
  // One frame leaves the bar partly filled, so a timer that still ran in one of the cases below
  // would move the bar or pay out food.
  scene.Frame(0.3f);
  const int32_t food = dm->food;
  const float fill = battle->foodProductionProgress->fillAmount();

  scene.time().timeScale = 0;
  Run(5, 0.25f);
  EXPECT_EQ(dm->food, food);
  EXPECT_EQ(battle->foodProductionProgress->fillAmount(), fill);

  scene.time().timeScale = 1;
  // The state is written directly, without the manager's own steps for ending a battle, so the
  // state alone must stop the food. Time runs at normal speed here, and three seconds would
  // otherwise bring several units of food.
  for (GAME_STATE ended : {GAME_STATE::WIN, GAME_STATE::LOSE, GAME_STATE::HOME}) {
    gm->currentGameState = ended;
    Run(3, 0.25f);
    EXPECT_EQ(dm->food, food);
  }
}

TEST_F(BattleViewTest, TheIntervalIsTheCardFactorOverTheProductionSpeed) {
  // Set before the start, which is when the factor is read. A factor of 0.5 halves the interval
  // that the production speed alone would give, so food comes twice as often.
  dm->unitFoodMulti = 0.5f;
  StartBattle();
  EXPECT_EQ(battle->foodProduceInterval, 0.5f / dm->GetFoodProductionSpeedValue());
  EXPECT_EQ(battle->foodProduceTimer, 0);
}

TEST_F(BattleViewTest, OnlyUnlockedSlotsGetAKeyShowingTheirCostAndPicture) {
  // The locked slot between two unlocked ones shows that a key keeps its own slot: slot 2 must
  // appear on key 2 and not move up to key 1.
  dm->unlockUnit = {1, 0, 1, 0};
  StartBattle();
  const StageConfig& age = dm->stageConfig[size_t(dm->playerStage)];
  for (int slot = 0; slot < kUnitSlots; ++slot) {
    SCOPED_TRACE(slot);
    UnitGameView& key = Key(slot);
    EXPECT_EQ(key.gameObject().activeSelf(), dm->unlockUnit[size_t(slot)] == 1);
    if (!key.gameObject().activeSelf()) continue;
    EXPECT_EQ(key.foodTxt->text, std::to_string(Cost(slot)));
    EXPECT_EQ(key.unitIcon->sprite, assets().SpriteFor(age.unitIcons[size_t(slot)]));
    // Two missing pictures would compare equal in the check above, so the sprite must also exist.
    ASSERT_NE(key.unitIcon->sprite, nullptr);
  }
}

// Fewer slots than keys (a data set the loader refuses, but the view must not read past them):
// the keys without a slot stay hidden.
TEST_F(BattleViewTest, KeysBeyondTheSlotsStayHidden) {
  // All keys are shown beforehand, so a key hidden at the end was hidden by the battle start and
  // not just left that way.
  for (int i = 0; i < kUnitSlots; ++i) Key(i).gameObject().SetActive(true);
  dm->unlockUnit = {1, 1};
  // Assigning a shorter list can leave the old capacity in place. Giving it back lets a memory
  // checker notice a read past the second slot.
  dm->unlockUnit.shrink_to_fit();
  StartBattle();
  EXPECT_TRUE(Key(0).gameObject().activeSelf());
  EXPECT_TRUE(Key(1).gameObject().activeSelf());
  EXPECT_FALSE(Key(2).gameObject().activeSelf());
  EXPECT_FALSE(Key(3).gameObject().activeSelf());
}

TEST_F(BattleViewTest, AMaskedKeyDoesNothingAndPlaysNothing) {
  StartBattle();
  // One below the cost is the largest amount that must still mask the key. The field is written
  // directly, so the keys have to be refreshed by hand.
  dm->food = Cost(0) - 1;
  battle->RefreshUnlockUnits();
  ASSERT_TRUE(Shown(Key(0).maskItem));
  const size_t units = pool->warriorList.size();

  Tap(Key(0).ButtonCenter());

  EXPECT_EQ(dm->food, Cost(0) - 1);
  EXPECT_EQ(pool->warriorList.size(), units);
  EXPECT_EQ(Heard(), nullptr);
  EXPECT_TRUE(Shown(Key(0).maskItem));
}

// The cost is an inclusive limit: food equal to it is enough. The spend must also bring the mask
// back by itself, since the test asks for no refresh after the tap.
TEST_F(BattleViewTest, FoodEqualToTheCostUnmasksTheKeyAndAPressSpendsItToZero) {
  StartBattle();
  dm->food = Cost(0);
  battle->RefreshUnlockUnits();
  ASSERT_FALSE(Shown(Key(0).maskItem));
  const size_t units = pool->warriorList.size();

  Tap(Key(0).ButtonCenter());

  EXPECT_EQ(dm->food, 0);
  EXPECT_EQ(battle->foodTxt->text, "0");
  EXPECT_EQ(pool->warriorList.size(), units + 1);
  EXPECT_EQ(Heard(), Clip(dm->soundConfig.TabButtonDown));
  EXPECT_TRUE(Shown(Key(0).maskItem));
}

TEST_F(BattleViewTest, AKeyPressedAfterTheBattleEndedStillSendsAUnit) {
  StartBattle();
  // WIN also stops food production, so the two taps account for the whole change and the food ends
  // at exactly zero.
  gm->currentGameState = GAME_STATE::WIN;
  dm->food = 2 * Cost(0);
  const size_t units = pool->warriorList.size();
  Tap(Key(0).ButtonCenter());
  Tap(Key(0).ButtonCenter());
  EXPECT_EQ(pool->warriorList.size(), units + 2);
  EXPECT_EQ(dm->food, 0);
}

// A battle lost without coins goes home at once while the battle screen is still fading out and
// taking taps: a key pressed then sends nobody onto the home screen.
TEST_F(BattleViewTest, AKeyPressedOnTheWayHomeSendsNoUnit) {
  StartBattle();
  dm->coinInGame = 0;
  dm->food = 2 * Cost(0);
  gm->Lose();
  ASSERT_EQ(gm->currentGameState, GAME_STATE::HOME);
  // Without this the test could pass for the wrong reason: a screen that ignored taps would send
  // no unit either.
  ASSERT_TRUE(battle->canvasGroup->interactable) << "the screen still takes the tap";
  Tap(Key(0).ButtonCenter());
  Run(0.02f);
  Tap(Key(0).ButtonCenter());
  Run(0.5f);
  EXPECT_TRUE(pool->warriorList.empty());
  // The scene is searched as well as the pool's list, so a unit that was created but never listed
  // would be found too.
  EXPECT_TRUE(scene.FindObjectsOfType<UnitController>(true).empty());
  EXPECT_EQ(dm->food, 2 * Cost(0));
  EXPECT_EQ(Heard(), nullptr) << "no key sound";
}

TEST_F(BattleViewTest, AtTutorialStepOneEveryFoodFromThreeOnShowsThePointerAndASpawnHidesIt) {
  dm->tutorialStep = 1;
  StartBattle();
  battle->foodProduceInterval = 1;
  // Each one-second frame now makes one food, so the three frames below step through 2, 3 and 4,
  // on both sides of the limit of three.
  dm->food = 1;
  scene.Frame(1);  // food 2
  EXPECT_FALSE(Shown(battle->arrowObj));
  scene.Frame(1);  // food 3
  EXPECT_TRUE(Shown(battle->arrowObj));
  // Hidden by hand so that the next food has to show it again. A check for exactly three food
  // would fail here.
  battle->HideArrow();
  scene.Frame(1);  // food 4: shown again
  EXPECT_TRUE(Shown(battle->arrowObj));

  dm->food = Cost(0);
  Tap(Key(0).ButtonCenter());
  EXPECT_FALSE(Shown(battle->arrowObj));
  EXPECT_EQ(dm->tutorialStep, 2);
}

// What the two draws of a battle start give, made on a copy of the generator.
struct Draws {
  int amountFactor;
  bool button;
};
Draws Predict(Random copy) {
  Draws d;
  // The order matters: the amount is drawn before the button, and swapping the two would give each
  // a different output of the generator.
  d.amountFactor = copy.Range(1, 3);
  d.button = copy.Range(0, 3) == 1;
  return d;
}

TEST_F(BattleViewTest, TheBonusFoodIsDrawnInEveryBattleButShowsOnlyAfterTheTutorial) {
  const int32_t secondCost = Cost(1);
  for (int32_t step : {0, 1, 2, 3, 4, 5}) {
    int shown = 0;
    for (int battleNo = 0; battleNo < 24; ++battleNo) {
      dm->tutorialStep = step;
      const Random before = scene.random();
      const Draws expected = Predict(before);
      // InitView is called alone instead of a whole battle start, so the draws made between the
      // copy and the comparison are its own.
      battle->InitView();

      Random after = before;
      after.Range(1, 3);
      after.Range(0, 3);
      // Equal next outputs mean that InitView moved the generator on by just these two draws, even
      // at steps where the button stays hidden. Reading the scene's generator here advances it
      // once more, which does no harm because the next round takes a fresh copy.
      EXPECT_EQ(scene.random().NextU32(), after.NextU32()) << "both draws, in this order";
      EXPECT_EQ(battle->foodRewardAmount, secondCost * expected.amountFactor);
      EXPECT_EQ(battle->foodRewardTxt->text, std::to_string(battle->foodRewardAmount));
      EXPECT_EQ(Shown(Ref<GameObject>(battle->foodRewardBtn->gameObject())),
                step == 5 && expected.button);
      // Counts what was drawn and not what was displayed, because before step 5 the button never
      // shows.
      shown += expected.button ? 1 : 0;
    }
    EXPECT_GT(shown, 0) << "the draw must come up at least once for the test to mean anything";
  }
}

class BonusFoodTest : public UiBattleFixture {
 protected:
  // A battle start whose draw shows the bonus-food button.
  void StartBattleWithBonus() {
    dm->tutorialStep = 5;
    // Each start draws again, so a few tries normally suffice. The limit turns a draw that never
    // comes up into a failure instead of an endless loop.
    for (int tries = 0; tries < 100; ++tries) {
      StartBattle();
      if (battle->foodRewardBtn->gameObject().activeSelf()) return;
      gm->currentGameState = GAME_STATE::HOME;
    }
    FAIL() << "the bonus-food button never showed";
  }
  bool BonusShown() const { return battle->foodRewardBtn->gameObject().activeSelf(); }
};

TEST_F(BonusFoodTest, OneClaimGrantsTheFoodAndHidesTheButtonForTheBattle) {
  StartBattleWithBonus();
  const int32_t food = dm->food;
  // Calls the grant directly, past the ad that a tap on the button asks for. No frame runs before
  // the checks, so production cannot add to the food.
  battle->ClaimFoodReward();
  EXPECT_EQ(dm->food, food + battle->foodRewardAmount);
  EXPECT_EQ(battle->foodTxt->text, std::to_string(dm->food));
  EXPECT_EQ(Heard(), Clip(dm->soundConfig.TabButtonUp));
  EXPECT_FALSE(BonusShown());
  Run(3);
  EXPECT_FALSE(BonusShown());
}

TEST_F(BonusFoodTest, WithNoAdReadyTheButtonShowsTheNoAdOverlayAndGrantsNothing) {
  StartBattleWithBonus();
  const int32_t food = dm->food;
  gm->currentGameState = GAME_STATE::WIN;  // keep the food still
  Tap(battle->FoodRewardButtonCenter());
  EXPECT_TRUE(overlay->activeSelf());
  // The press has its own sound, different from the TabButtonUp that a grant plays.
  EXPECT_EQ(Heard(), Clip(dm->soundConfig.TabButtonDown));
  EXPECT_EQ(dm->food, food);
  EXPECT_TRUE(BonusShown());
}

struct BannerCase {
  int waveIndex;
  const char* text;
  bool finalColour;
};

class WaveBannerTest : public UiBattleFixture, public ::testing::WithParamInterface<BannerCase> {
 protected:
  Image& panel() { return *battle->wavePanel; }
  Text& text() { return *battle->waveTxt; }
};

// The banner takes about four seconds: it fades in over the first, holds until about 3 s, fades
// out over the last and is then switched off. The checks stand shortly before and after these
// moments.
TEST_P(WaveBannerTest, ReadsItsWaveInItsColourAndFadesInHoldsAndFadesOut) {
  const BannerCase c = GetParam();
  // Both colours carry an alpha other than 1, so a fade that ended at the colour's own alpha, such
  // as 0.9, would fail the check for full opacity.
  battle->normalWaveColor = {0.1f, 0.2f, 0.3f, 0.9f};
  battle->finalWaveColor = {0.7f, 0.1f, 0.05f, 0.4f};
  const Color rgb = c.finalColour ? battle->finalWaveColor : battle->normalWaveColor;

  battle->FadeWavePanel(c.waveIndex);
  EXPECT_EQ(text().text, c.text);
  EXPECT_EQ(panel().color, rgb.WithAlpha(0));
  EXPECT_EQ(text().color, Color::White().WithAlpha(0));
  EXPECT_TRUE(panel().gameObject().activeSelf());
  EXPECT_TRUE(text().gameObject().activeSelf());

  // Each step of the chain starts in the frame after the one before ends: allow a frame or two.
  Run(0.5f);
  EXPECT_GT(panel().color.a, 0.5f) << "the default ease is quick at first";
  EXPECT_LT(panel().color.a, 1);
  Run(0.56f);  // 1.06 s
  EXPECT_EQ(panel().color.a, 1);
  EXPECT_EQ(text().color.a, 1);
  Run(1.9f);  // 2.96 s: still held
  EXPECT_EQ(text().color.a, 1);
  Run(0.14f);  // 3.1 s: the fade-out has begun
  EXPECT_LT(text().color.a, 1);
  EXPECT_GT(text().color.a, 0);
  Run(0.8f);  // 3.9 s
  EXPECT_TRUE(panel().gameObject().activeSelf());
  EXPECT_TRUE(text().gameObject().activeSelf());
  Run(0.2f);  // 4.1 s
  EXPECT_EQ(panel().color.a, 0);
  EXPECT_FALSE(panel().gameObject().activeSelf());
  EXPECT_FALSE(text().gameObject().activeSelf());
  EXPECT_EQ(Color(panel().color.r, panel().color.g, panel().color.b), rgb.WithAlpha(1));
}

// Index 2 is the first final wave; 3 and 9 show that every later index tested reads the same
// instead of counting on to "Wave 4" or "Wave 10".
INSTANTIATE_TEST_SUITE_P(Waves, WaveBannerTest,
                         ::testing::Values(BannerCase{0, "Wave 1", false},
                                           BannerCase{1, "Wave 2", false},
                                           BannerCase{2, "Final Wave", true},
                                           BannerCase{3, "Final Wave", true},
                                           BannerCase{9, "Final Wave", true}));

// The second banner starts at 2.5 s and alone would last until about 6.5 s. The first chain is not
// cancelled, so it hides the shared panel and text at about 4 s, in the middle of the second's
// hold.
TEST_F(BattleViewTest, ALaterBannerDoesNotStopTheEarlierOnesSwitchOff) {
  battle->FadeWavePanel(0);
  Run(2.5f);
  battle->FadeWavePanel(1);
  EXPECT_EQ(battle->waveTxt->text, "Wave 2");
  Run(1.6f);  // 4.1 s after the first: its switch-off still comes
  EXPECT_FALSE(battle->wavePanel->gameObject().activeSelf());
  EXPECT_FALSE(battle->waveTxt->gameObject().activeSelf());
  Run(2.6f);  // 6.7 s: the second banner's own fade goes on behind, and it switches off once more
  EXPECT_FALSE(battle->waveTxt->gameObject().activeSelf());
  // The alpha reaches 0 although the text was already switched off, so the second fade ran to its
  // end on a hidden object.
  EXPECT_EQ(battle->waveTxt->color.a, 0);
}

}  // namespace
}  // namespace gh::ui_test
