/*
 * Open refreshes the coin amounts and then shows the view; PurchaseCoins later pays from those
 * stored amounts, so the player gets what the label showed. The free gems take two steps: FreeCoin
 * starts the rewarded ad, and EarnFreeCoin, passed as its handler, spends the free ad and pays.
 */
#include "game/ui/shop_view.h"

#include "engine/ui/text.h"
#include "game/managers/ads.h"
#include "game/managers/audio_manager.h"
#include "game/managers/battle_stats.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/free_ads_timer.h"

namespace gh {

int32_t ShopView::PackPrice(int32_t index) {
  switch (index) {
    case 0:
      return 50;
    case 1:
      return 100;
    case 2:
      return 200;
    default:
      return 0;
  }
}

void ShopView::InitView() {
  LoadCoinValue();
}

void ShopView::Open() {
  InitView();
  ShowView();
}

void ShopView::LoadCoinValue() {
  const DataManager* data = current::Data();
  if (!data) return;
  const DataManager& dm = *data;
  // playerStage must be a valid index here, and its entry needs at least as many amounts as
  // coinValue has.
  const std::vector<double>& amounts =
      dm.gameConfig.shopCoinValue[size_t(dm.playerStage)].coinValue;
  for (size_t i = 0; i < coinValue.size(); ++i) {
    coinValue[i] = amounts[i];
    if (i < coinValueTxt.size())
      if (Text* t = coinValueTxt[i].get()) t->text = Common::ConvertPrice(coinValue[i]);
  }
}

void ShopView::PurchaseCoins(int32_t index) {
  const int32_t price = PackPrice(index);
  // PackPrice gives 0 for a negative index, so the cast to size_t never sees one.
  if (price == 0 || size_t(index) >= coinValue.size()) return;
  DataManager* dm = current::Data();
  // Having exactly the price is enough: 50 gems buy pack 0, 49 do not.
  if (!dm || dm->gems < price) return;
  dm->SubGems(price);
  dm->AddMoreCoin(coinValue[size_t(index)]);
}

void ShopView::FreeCoin() {
  // The click sounds even when no free ad is left.
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
  FreeAdsTimer* timer = current::FreeAds();
  if (timer && timer->freeAdsNumber > 0)
    Ads::ShowRewarded(VoidEventHandler(*this, &ShopView::EarnFreeCoin));
}

void ShopView::EarnFreeCoin() {
  // Each manager is checked by itself, so a missing one does not hold up the others.
  if (FreeAdsTimer* timer = current::FreeAds()) timer->ConsumeLife();
  if (DataManager* dm = current::Data()) dm->AddMoreGems(kFreeCoinGems);
  if (BattleStats* stats = current::Stats()) stats->gemsFromAds += kFreeCoinGems;
}

void ShopView::UpdateFreeAdsTxt() {
  if (FreeAdsTimer* timer = current::FreeAds())
    if (Text* t = freeAdsValueTxt.get()) t->text = timer->LivesText();
}

void ShopView::UpdateFreeAdsTimerTxt() {
  if (FreeAdsTimer* timer = current::FreeAds())
    if (Text* t = freeAdsTimerTxt.get()) t->text = timer->RemainingTimeString();
}

}  // namespace gh
