// The three rewarded-ad offers played through the local ad network as a player sees it: the
// reward screen's x2, the battle's bonus food and the shop's free gems, each paid only for an
// ad watched to the end of its countdown and closed.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/managers/ads.h"
#include "game/managers/free_ads_timer.h"
#include "game/ui/local_ad_overlay.h"
#include "game/ui/shop_view.h"
#include "game/ui_game_fixture.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/trusted_clock.h"

namespace gh::ui_test {
namespace {

class RewardedAdsPlayTest : public UiGameTest {
 protected:
  void SetUp() override {
    Ads::sdkInitStarted = false;
    services.ads = &network;
    services.localAdNetwork = &network;
    services.clock = &clock;
    Boot();
    AwaitAd();
  }
  void AwaitAd() {
    for (int i = 0; i < 1000 && !network.IsRewardedAdReady(Ads::rewardedVideoAdUnit); ++i)
      Run(0.25f);
    ASSERT_TRUE(network.IsRewardedAdReady(Ads::rewardedVideoAdUnit));
  }
  LocalAdOverlay& overlay() { return *refs.adOverlay; }
  bool AdOnScreen() const { return refs.adOverlay->adRoot->activeSelf(); }
  // Watches the ad on screen to the end of its countdown and closes it.
  void WatchToTheEnd() {
    ASSERT_TRUE(AdOnScreen());
    Run(float(network.settings().adSeconds));
    EXPECT_EQ(overlay().countdownTxt->text, "Reward earned");
    Tap(*overlay().closeBtn);
    Run(0.1f);
    EXPECT_FALSE(AdOnScreen());
  }
  // The battle screen up, as the Battle button leaves it (without the battlefield).
  void BattleScreen() {
    dm().InitData();
    home().HideView();
    ui().bottomView->HideView();
    ui().battleView->InitView();
    ui().battleView->ShowView();
    Run(0.2f);
    gm().currentGameState = GameManager::GAME_STATE::IN_BATTLE;
  }
  // The reward screen of a won battle that collected `coins`, faded in.
  void RewardScreenWith(double coins) {
    BattleScreen();
    dm().coinInGame = coins;
    gm().currentGameState = GameManager::GAME_STATE::WIN;
    ui().battleRewardView->InitView();
    ui().battleRewardView->ShowView();
    Run(0.2f);
  }

  LocalAdNetworkSettings Settings() const {
    return testing::RealGameData().data->scene.ads.network;
  }
  LocalAdNetwork network{Settings(), 4};
  FakeTrustedClock clock{*DateTime::FromParts(2024, 6, 1, 9)};
};

TEST_F(RewardedAdsPlayTest, TheDoubledRewardIsPaidForAnAdWatchedToTheEndNotForOneClosedEarly) {
  RewardScreenWith(1500);
  BattleRewardView& reward = *ui().battleRewardView;
  const double wallet = dm().coinCache;

  Tap(*reward.watchAdsBtn);
  Run(0.1f);
  ASSERT_TRUE(AdOnScreen());
  EXPECT_EQ(overlay().countdownTxt->text, "Reward in 15 s");
  Run(5);
  Tap(*overlay().closeBtn);  // closed early
  Run(0.1f);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(dm().coinCache, wallet);
  EXPECT_EQ(gm().currentGameState, GameManager::GAME_STATE::WIN) << "the screen stays open";

  AwaitAd();  // the next one, requested as the first was hidden
  Tap(*reward.watchAdsBtn);
  Run(0.1f);
  WatchToTheEnd();
  EXPECT_EQ(dm().coinCache, wallet + 3000);
  EXPECT_EQ(gm().currentGameState, GameManager::GAME_STATE::HOME);
}

TEST_F(RewardedAdsPlayTest, TheBonusFoodIsPaidThroughAWatchedAdAndTheButtonGoes) {
  BattleScreen();
  BattleView& battle = *ui().battleView;
  battle.foodRewardBtn->gameObject().SetActive(true);  // the battle's draw offered it
  const int32_t food = dm().food;

  Tap(*battle.foodRewardBtn);
  Run(0.1f);
  WatchToTheEnd();
  EXPECT_GE(dm().food, food + battle.foodRewardAmount);
  EXPECT_FALSE(battle.foodRewardBtn->gameObject().activeSelf());
}

TEST_F(RewardedAdsPlayTest, TheShopsFreeGemsArePaidAndTheCounterRecoversOnGameTime) {
  FreeAdsTimer& timer = *gm().freeAdsTimer;
  timer.MinutesToRecover = 1;
  ShopView& shop = *ui().shopView;
  shop.Open();
  Run(0.2f);
  const int gems = dm().gems;

  Tap(*shop.freeCoinBtn);
  Run(0.1f);
  WatchToTheEnd();
  Run(1.2f);
  EXPECT_EQ(dm().gems, gems + 10);
  EXPECT_EQ(timer.freeAdsNumber, 4);
  EXPECT_EQ(shop.freeAdsValueTxt->text, "4");
  EXPECT_NE(shop.freeAdsTimerTxt->text, "FREE");

  Run(60);  // one minute of play
  EXPECT_EQ(timer.freeAdsNumber, 5);
  EXPECT_EQ(shop.freeAdsValueTxt->text, "5");
  EXPECT_EQ(shop.freeAdsTimerTxt->text, "FREE");
}

TEST_F(RewardedAdsPlayTest, TheHouseAdShowsALaterAgeWhileThereIsOneOrACard) {
  struct Case {
    int age;
    uint32_t creative;
    const char* headline;
  };
  const Case cases[] = {{0, 0, "Reach the Bronze Age"},
                        {0, 6, "Reach the Future Age"},
                        {0, 8, "Reach the Bronze Age"},
                        {3, 2, "Reach the Future Age"},
                        {0, 1, "Whetstone"},
                        {0, 3, "War Drums"},
                        {4, 0, "Whetstone"},
                        {4, 2, "War Drums"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headline);
    dm().playerStage = c.age;
    const HouseAd ad = HouseAdFor(c.creative, dm());
    EXPECT_EQ(ad.headline, c.headline);
    EXPECT_TRUE(GameArt().assets.SpriteFor(ad.picture)) << ad.picture;
  }
}

}  // namespace
}  // namespace gh::ui_test
