// The reward screen: the amount shown, the single payout, the doubled one, and the ad button
// while no rewarded ad is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/no_ads_overlay.h"
#include "game/ui/ui_kit.h"
#include "ui_battle_fixture.h"

namespace gh::ui_test {
namespace {

class BattleRewardViewTest : public UiBattleFixture {
 protected:
  // A battle that collected `coins` has ended and its reward screen has faded in.
  void EndBattleWith(double coins) {
    StartBattle();
    dm->coinInGame = coins;
    gm->currentGameState = GAME_STATE::WIN;
    reward->InitView();
    reward->ShowView();
    Run(0.2f);
    ASSERT_TRUE(reward->canvasGroup->interactable);
  }
  bool RewardOpen() const {
    return reward->canvasGroup->interactable && reward->canvasGroup->alpha == 1;
  }
};

TEST_F(BattleRewardViewTest, ShowsTheShortAmountAndCloseTakesItAsItIsAndGoesHome) {
  EndBattleWith(1500);
  const double wallet = dm->coinCache;
  EXPECT_EQ(reward->rewardTxt->text, "1.5K");

  Tap(reward->CloseButtonCenter());

  EXPECT_EQ(dm->coinCache, wallet + 1500);
  EXPECT_EQ(gm->currentGameState, GAME_STATE::HOME);
  Run(0.2f);
  EXPECT_EQ(reward->canvasGroup->alpha, 0);
  EXPECT_FALSE(reward->canvasGroup->blocksRaycasts);
  EXPECT_FALSE(battle->canvasGroup->interactable) << "the battle screen is hidden on the way home";
}

TEST_F(BattleRewardViewTest, TheDoubledRewardPaysTwiceTheBattleCoins) {
  EndBattleWith(1500);
  const double wallet = dm->coinCache;
  reward->GetX2Reward();
  EXPECT_EQ(dm->coinCache, wallet + 3000);
  EXPECT_EQ(gm->currentGameState, GAME_STATE::HOME);
}

TEST_F(BattleRewardViewTest, WithNoAdReadyTheAdButtonShowsTheOverlayPaysNothingAndCloseStillPays) {
  EndBattleWith(1500);
  const double wallet = dm->coinCache;
  ASSERT_FALSE(overlay->activeSelf());

  Tap(reward->WatchAdsButtonCenter());

  EXPECT_EQ(Heard(), Clip(dm->soundConfig.TabButtonDown));
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(dm->coinCache, wallet);
  EXPECT_TRUE(RewardOpen());
  EXPECT_EQ(gm->currentGameState, GAME_STATE::WIN);

  // The overlay covers the screen: a tap on Close lands on it, not on the button.
  Tap(reward->CloseButtonCenter());
  EXPECT_EQ(dm->coinCache, wallet);
  EXPECT_TRUE(overlay->activeSelf());

  Button* ok = NoAdsOkButton(*overlay);
  ASSERT_NE(ok, nullptr);
  Tap(ui::TapPoint(*ok));
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(RewardOpen());

  Tap(reward->CloseButtonCenter());
  EXPECT_EQ(dm->coinCache, wallet + 1500);
}

TEST_F(BattleRewardViewTest, TheOverlaysCloseMarkClosesItToo) {
  EndBattleWith(10);
  reward->WatchAds();
  ASSERT_TRUE(overlay->activeSelf());
  Button* mark =
      overlay->transform().Find("Card")->Find("CloseBtn")->gameObject().GetComponent<Button>();
  Tap(ui::TapPoint(*mark));
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(BattleRewardViewTest, APayoutTakesTheCoinsAsTheyStandNotAsShown) {
  EndBattleWith(1500);
  battle->SpawnCoin({0, 0, 0}, 500);  // a coin still in flight as the screen opened
  Run(2.6f);
  EXPECT_EQ(reward->rewardTxt->text, "1.5K");
  const double wallet = dm->coinCache;
  reward->Close();
  EXPECT_EQ(dm->coinCache, wallet + 2000);
}

// The screen takes taps while it fades out: whatever is tapped then, a battle's reward is paid
// once, by the first way taken.
TEST_F(BattleRewardViewTest, TheRewardIsPaidOnceWhateverIsTappedDuringTheFadeOut) {
  enum class Way { kClose, kDoubled };
  struct Case {
    Way first, then;
    int framesApart;
    double paid;
  };
  const Case cases[] = {{Way::kClose, Way::kClose, 1, 1500},
                        {Way::kClose, Way::kClose, 4, 1500},
                        {Way::kClose, Way::kDoubled, 2, 1500},
                        {Way::kDoubled, Way::kClose, 1, 3000},
                        {Way::kDoubled, Way::kDoubled, 3, 3000}};
  auto take = [this](Way way) {
    if (way == Way::kClose)
      Tap(reward->CloseButtonCenter());
    else
      reward->GetX2Reward();  // the rewarded ad's callback
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.first) << " then " << int(c.then) << ", "
                                      << c.framesApart << " frames apart");
    EndBattleWith(1500);
    const double wallet = dm->coinCache;
    take(c.first);
    Run(float(c.framesApart) / 60, 1.0f / 60);
    ASSERT_TRUE(reward->canvasGroup->interactable) << "the screen still takes the second tap";
    take(c.then);
    Run(0.3f);
    EXPECT_EQ(dm->coinCache, wallet + c.paid);
    EXPECT_EQ(gm->currentGameState, GAME_STATE::HOME);
  }
}

// The card opened a second after the battle's end says how it went, in its title and in its
// colours: what it shows after a loss differs from what it shows after a win.
TEST_F(BattleRewardViewTest, TheCardSaysWhetherTheBattleWasWonOrLost) {
  struct Look {
    std::vector<std::string> texts;
    std::vector<Color> colours;
  };
  auto look = [this] {
    Look l;
    std::vector<Text*> texts;
    reward->gameObject().GetComponentsInChildren<Text>(texts, false);
    for (const Text* t : texts) l.texts.push_back(t->text);
    std::vector<Image*> images;
    reward->gameObject().GetComponentsInChildren<Image>(images, false);
    for (const Image* i : images) l.colours.push_back(i->color);
    return l;
  };
  auto contains = [](const Look& l, const std::string& text) {
    return std::find(l.texts.begin(), l.texts.end(), text) != l.texts.end();
  };
  std::vector<Look> looks;
  for (bool won : {true, false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    StartBattle();
    dm->coinInGame = 40;
    if (won)
      gm->Win();
    else
      gm->Lose();
    Run(1.2f);
    ASSERT_TRUE(RewardOpen());
    looks.push_back(look());
    EXPECT_TRUE(contains(looks.back(), "40"));
    Tap(reward->CloseButtonCenter());
    Run(0.2f);
  }
  EXPECT_TRUE(contains(looks[0], "Victory!"));
  EXPECT_TRUE(contains(looks[1], "Defeat"));
  EXPECT_FALSE(contains(looks[1], "Victory!"));
  EXPECT_NE(looks[0].texts, looks[1].texts) << "the title does not tell a loss from a win";
  EXPECT_NE(looks[0].colours, looks[1].colours) << "a loss is coloured like a win";
  EXPECT_EQ(looks[0].colours, looks[2].colours);
}

}  // namespace
}  // namespace gh::ui_test
