// A look at the shop and the rewarded ads, for people: with GRAVELHORN_UI_PREVIEW set to a
// folder, writes there the shop with free ads left, a rewarded ad during its countdown and after
// it, the shop with the countdown to the next free ad running, and the no-ad notice, as the SDL
// backend draws them. Skipped otherwise.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/managers/ads.h"
#include "game/ui/local_ad_overlay.h"
#include "game/ui/shop_view.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/trusted_clock.h"
#include "platform/ui_preview.h"

namespace gh::ui_test {
namespace {

class AdsShopPreview : public UiPreview {
 protected:
  void SetUp() override {
    UiPreview::SetUp();
    Ads::sdkInitStarted = false;
  }
};

TEST_F(AdsShopPreview, WritesTheShopAndTheAds) {
  const GameDataLoad& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  LocalAdNetwork network(load.data->scene.ads.network, 3);
  FakeTrustedClock clock(*DateTime::FromParts(2024, 5, 1, 12));
  services.ads = &network;
  services.localAdNetwork = &network;
  services.clock = &clock;
  Boot();
  Run(6);  // the network comes up and loads an ad

  // What the shop tab does.
  home().HideView();
  mission().HideView();
  ShopView& shop = *ui().shopView;
  shop.Open();
  top().titleTxt->text = "Shop";
  Run(0.3f);
  Shot("shop_free.png");

  Tap(*shop.freeCoinBtn);
  Run(5);
  Shot("ad_countdown.png");
  Run(float(network.settings().adSeconds));
  Shot("ad_done.png");
  Tap(*refs.adOverlay->closeBtn);
  Run(1.3f);
  Shot("shop_countdown.png");

  Tap(*shop.freeCoinBtn);  // the next ad is still loading
  Run(0.1f);
  Shot("no_ads.png");
}

}  // namespace
}  // namespace gh::ui_test
