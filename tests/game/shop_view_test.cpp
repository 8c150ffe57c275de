// The shop in the game's scene: the coin packs at the age's amounts, the free gems through a
// rewarded ad while free ads are left, and the counter's labels following its events.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/managers/ads.h"
#include "game/managers/audio_manager.h"
#include "game/managers/common.h"
#include "game/managers/free_ads_timer.h"
#include "game/ui/shop_view.h"
#include "game/ui_game_fixture.h"
#include "platform/services/fake_ad_mediation.h"
#include "platform/services/trusted_clock.h"

namespace gh::ui_test {
namespace {

// Purchases and ad rewards are driven against a fake ad service and a fake clock, and their effect
// is read from the data manager's balances, the free ads counter and the shop's labels. A free gem
// tap only asks for an ad; the gems and the counter change when the fake reports the reward.
// Amounts are loaded into the view on opening, so a test that changes the age has to call
// ShopTab() again to see the new ones.
class ShopViewTest : public UiGameTest {
 protected:
  // The flag is static and outlives a test, so it is cleared before Boot(), and both fakes are in
  // place by then as well. The ad service reports itself initialized only once the game is
  // running.
  void SetUp() override {
    Ads::sdkInitStarted = false;
    services.ads = &adService;
    services.clock = &clock;
    Boot();
    adService.unit = Ads::rewardedVideoAdUnit;
    adService.Initialized();
    ShopTab();
  }
  // What the shop tab does when it is selected.
  void ShopTab() {
    shop().Open();
    Run(0.2f);
  }
  ShopView& shop() { return *ui().shopView; }
  FreeAdsTimer& timer() { return *gm().freeAdsTimer; }
  // Expected amounts come from the loaded game data, so the tests hold whatever values it
  // contains.
  double PackCoins(int age, int pack) const {
    return data->gameConfig.shopCoinValue[size_t(age)].coinValue[size_t(pack)];
  }
  const AudioClip* Heard() const { return refs.audioManager->gameSound->playingClip().get(); }

  FakeAdMediation adService;
  // A fixed start keeps the countdown independent of the machine's time.
  FakeTrustedClock clock{*DateTime::FromParts(2024, 6, 1, 9)};
};

TEST_F(ShopViewTest, APackIsBoughtOnlyWithItsPriceInGems) {
  struct Case {
    int pack;
    int gems;
    bool bought;
  };
  // Packs 0 and 1 are tried at exactly their price and one gem below: 50 buys and 49 does not, 100
  // buys and 99 does not. Pack 2 is tried further from its limit, with 250 and 199.
  const Case cases[] = {{0, 50, true},  {0, 49, false}, {1, 100, true},
                        {1, 99, false}, {2, 250, true}, {2, 199, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pack " << c.pack << " with " << c.gems << " gems");
    dm().gems = c.gems;
    // Read again for each case, because the coins of earlier purchases stay in the balance.
    const double coins = dm().coinCache;
    Tap(*shop().packButtons[size_t(c.pack)]);
    EXPECT_EQ(dm().gems, c.bought ? c.gems - ShopView::PackPrice(c.pack) : c.gems);
    EXPECT_EQ(dm().coinCache, coins + (c.bought ? PackCoins(0, c.pack) : 0));
  }
  EXPECT_EQ(ShopView::PackPrice(3), 0);
  // 500 gems would cover any real pack, so an unchanged balance shows that the index was refused
  // and not the price.
  dm().gems = 500;
  shop().PurchaseCoins(3);
  shop().PurchaseCoins(-1);
  EXPECT_EQ(dm().gems, 500) << "no pack has another index";
}

TEST_F(ShopViewTest, APackPaysTheAgesAmountAsLoadedWhenTheShopWasLastOpened) {
  EXPECT_EQ(shop().coinValueTxt[0]->text, Common::ConvertPrice(PackCoins(0, 0)));
  dm().playerStage = 1;  // evolved while the shop stayed open
  // Exactly enough for the two purchases of pack 0 below, at 50 gems each, with the shop reopened
  // in between.
  dm().gems = 100;
  const double coins = dm().coinCache;
  shop().PurchaseCoins(0);
  EXPECT_EQ(dm().coinCache, coins + PackCoins(0, 0));

  ShopTab();
  EXPECT_EQ(shop().coinValueTxt[2]->text, Common::ConvertPrice(PackCoins(1, 2)));
  shop().PurchaseCoins(0);
  // The first purchase paid the age 0 amount although the stage was already 1; only the one after
  // reopening pays the age 1 amount.
  EXPECT_EQ(dm().coinCache, coins + PackCoins(0, 0) + PackCoins(1, 0));
}

TEST_F(ShopViewTest, EachWatchedFreeAdPaysTenGemsAndUsesOneUntilNoneIsLeft) {
  adService.ready = true;
  const int gems = dm().gems;
  EXPECT_EQ(shop().freeAdsValueTxt->text, "5");
  EXPECT_EQ(shop().freeAdsTimerTxt->text, "FREE");

  for (int watched = 1; watched <= 5; ++watched) {
    Tap(*shop().freeCoinBtn);
    ASSERT_EQ(adService.showRequests.size(), size_t(watched));
    // The payment hangs on this call, not on the tap. After the third ad, for example, the gems
    // are up by 30 and 2 free ads are left.
    adService.Rewarded();
    EXPECT_EQ(dm().gems, gems + 10 * watched);
    EXPECT_EQ(timer().freeAdsNumber, 5 - watched);
  }
  EXPECT_EQ(shop().freeAdsValueTxt->text, "0");
  Run(1);
  EXPECT_EQ(shop().freeAdsTimerTxt->text, timer().RemainingTimeString());
  // Only the minutes are compared, so the time spent on the taps before does not matter.
  EXPECT_EQ(shop().freeAdsTimerTxt->text.substr(0, 3), "29:") << "counting down from the first use";

  // None left: the button only plays its sound.
  refs.audioManager->gameSound->Stop();
  Tap(*shop().freeCoinBtn);
  EXPECT_EQ(adService.showRequests.size(), 5u);
  // With the counter at 0 the tap stops before asking for an ad, so the notice for a missing ad
  // must not appear either.
  EXPECT_FALSE(ui().NoAdsAvailableUI->activeSelf());
  EXPECT_EQ(Heard(), GameArt().assets.Clip(dm().soundConfig.TabButtonDown).get());
}

TEST_F(ShopViewTest, WithNoAdReadyTheNoticeShowsAndNothingIsPaid) {
  const int gems = dm().gems;
  Tap(*shop().freeCoinBtn);
  EXPECT_TRUE(ui().NoAdsAvailableUI->activeSelf());
  EXPECT_TRUE(adService.showRequests.empty());
  EXPECT_EQ(dm().gems, gems);
  // A tap that finds no ad costs none of the free ads.
  EXPECT_EQ(timer().freeAdsNumber, 5);
}

TEST_F(ShopViewTest, TheLabelsFollowTheCounterEvenWhileTheShopIsHidden) {
  shop().HideView();
  Run(0.2f);
  // Uses one free ad directly, without a tap or an ad, so the label can only have changed through
  // the counter's event.
  timer().ConsumeLife();
  EXPECT_EQ(shop().freeAdsValueTxt->text, "4");
  // The countdown was told of its start while the counter still read full; the next frame's
  // step shows it running.
  EXPECT_EQ(shop().freeAdsTimerTxt->text, "FREE");
  Run(1);
  // The countdown starts from 30 minutes: one second later it reads 29:59, and 60 more seconds
  // bring it to 28:59.
  EXPECT_EQ(shop().freeAdsTimerTxt->text, "29:59");
  Run(60);
  EXPECT_EQ(shop().freeAdsTimerTxt->text, "28:59");
}

}  // namespace
}  // namespace gh::ui_test
