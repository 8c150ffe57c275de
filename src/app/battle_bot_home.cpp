// The bot between battles: the tutorial's pointers, then, for a steady player, the spending on
// the tabs — all by taps on the screens, never by calling the progress store's operations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/battle_bot.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "game/managers/data_manager.h"
#include "game/managers/free_ads_timer.h"
#include "game/ui/bottom_view.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_details_view.h"
#include "game/ui/card_lines.h"
#include "game/ui/card_open_list_view.h"
#include "game/ui/card_view.h"
#include "game/ui/local_ad_overlay.h"
#include "game/ui/shop_view.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/unlock_unit_view.h"
#include "game/ui/upgrade_view.h"
#include "platform/services/local_ad_network.h"

namespace gh {

namespace {
// A popup bounces in; a player taps once it stands still.
constexpr double kPopupSettle = 0.5;
// More buys than any data file's prices allow between two battles: a key that never runs out.
constexpr int kMaxBuysAtOnce = 1000;
constexpr double kUpgradeShareOfEvolution = 0.1;
constexpr double kPackShareOfShortfall = 0.5;

Button* CellButton(const CardCollectionView& view, int32_t index) {
  CardView* cell = view.Cell(index);
  return cell ? cell->gameObject().GetComponent<Button>() : nullptr;
}
}  // namespace

bool BattleBot::Press(Button* button) {
  if (!RunUntil([&] { return Usable(button); }, kScreenTimeLimit, "a key never became usable"))
    return false;
  Tap(ui::TapPoint(*button));
  Step();
  return true;
}

bool BattleBot::OpenTab(BottomTabItem* tab) {
  BottomView& bar = *refs_.uiManager->bottomView;
  if (!tab || tab->isLock) return false;
  const auto items = bar.Items();
  const auto index = size_t(std::find(items.begin(), items.end(), tab) - items.begin());
  constexpr BottomView::TAB_STATE kTabOfItem[] = {
      BottomView::TAB_STATE::SETTING, BottomView::TAB_STATE::UPGRADE, BottomView::TAB_STATE::BATTLE,
      BottomView::TAB_STATE::CARD_COLLECTION, BottomView::TAB_STATE::SHOP};
  if (index >= items.size()) return false;
  const BottomView::TAB_STATE wanted = kTabOfItem[index];
  if (bar.currentTab == wanted) return true;
  // A switch is refused while the last one still slides.
  auto still = [&] {
    return std::none_of(items.begin(), items.end(),
                        [](const BottomTabItem* i) { return i && i->isSliding; });
  };
  if (!RunUntil(still, kScreenTimeLimit, "the tab bar kept sliding")) return false;
  if (!Press(tab->tabButton.get())) return false;
  if (bar.currentTab != wanted) {
    failure_ = "a tab's key did not switch to its tab";
    return false;
  }
  return true;
}

// The tutorial's pointers: the upgrade tab after the lost battle, the food upgrade on it, then the
// battle tab.
bool BattleBot::FollowTutorial() {
  BottomView& bar = *refs_.uiManager->bottomView;
  UpgradeView& upgrades = *refs_.uiManager->upgradeView;
  DataManager& dm = *refs_.dataManager;
  if (dm.tutorialStep == 2 && bar.upgradeTab && !bar.upgradeTab->isLock) {
    if (!OpenTab(bar.upgradeTab.get())) return failure_.empty();
  }
  if (dm.tutorialStep == 3 && dm.CoinsCover(dm.GetFoodProductionUpgradePriceValue())) {
    if (!OpenTab(bar.upgradeTab.get())) return failure_.empty();
    if (!Press(upgrades.upgradesTabBtn.get()) || !Press(upgrades.FoodProductionButton()))
      return false;
  }
  if (dm.tutorialStep == 4 && !OpenTab(bar.battleTab.get())) return failure_.empty();
  return true;
}

bool BattleBot::PlayAtHome() {
  // Ages reached before this run count as reached at its start.
  if (figures_.ageReachedAt.empty())
    figures_.ageReachedAt.assign(size_t(std::max(0, refs_.dataManager->playerStage)) + 1, 0);
  if (!FollowTutorial()) return false;
  // Until the tutorial is through, its pointers are all a player follows.
  if (steady_ && refs_.dataManager->tutorialStep >= 5) {
    // The evolution first; the shop's pack may then pay it; what is left buys upgrades.
    if (!Evolve() || !DrawCards() || !LevelUpCards() || !UseShop() || !Evolve() || !BuyUpgrades())
      return false;
  }
  BottomView& bar = *refs_.uiManager->bottomView;
  if (bar.currentTab == BottomView::TAB_STATE::BATTLE || OpenTab(bar.battleTab.get())) return true;
  if (failure_.empty()) failure_ = "the battle tab is locked";
  return false;
}

bool BattleBot::Evolve() {
  DataManager& dm = *refs_.dataManager;
  if (!dm.CoinsCover(dm.EvolvePrice())) return true;
  UpgradeView& view = *refs_.uiManager->upgradeView;
  if (!OpenTab(refs_.uiManager->bottomView->upgradeTab.get())) return failure_.empty();
  const int32_t age = dm.playerStage;
  if (!Press(view.evolutionTabBtn.get()) || !Press(view.evolutionBtn.get())) return false;
  if (dm.playerStage == age) {
    failure_ = "the evolve key did not evolve";
    return false;
  }
  ++figures_.evolutions;
  NoteAge();
  return Press(view.upgradesTabBtn.get());
}

// The cheapest covered buy of the upgrade screen — a food or base level or a locked unit slot —
// again and again until none is covered. The evolution starts the age over and takes every
// level and slot with it, so no single buy may cost more than a share of its price: past that
// the coins are saved for it.
bool BattleBot::BuyUpgrades() {
  DataManager& dm = *refs_.dataManager;
  UpgradeView& view = *refs_.uiManager->upgradeView;
  struct Offer {
    double price;
    Button* key;
  };
  auto cheapest = [&] {
    Offer best{std::numeric_limits<double>::infinity(), nullptr};
    const double evolve = dm.EvolvePrice();
    const double most = std::isfinite(evolve) ? evolve * kUpgradeShareOfEvolution : evolve;
    auto consider = [&](double price, Button* key) {
      if (key && dm.CoinsCover(price) && !(price > most) && price < best.price) best = {price, key};
    };
    consider(dm.GetFoodProductionUpgradePriceValue(), view.FoodProductionButton());
    consider(dm.GetBaseHealthUpgradePriceValue(), view.BaseHealthButton());
    const StageConfig& age = dm.stageConfig[size_t(dm.playerStage)];
    for (size_t i = 0; i < view.unitViewArr.size(); ++i) {
      UnlockUnitView* slot = view.unitViewArr[i].get();
      if (!slot || i >= dm.unlockUnit.size() || dm.unlockUnit[i] == 1 || i >= age.unitData.size())
        continue;
      consider(age.unitData[i].priceUpgrade, slot->UnlockButton());
    }
    return best;
  };
  if (!cheapest().key) return true;
  if (!OpenTab(refs_.uiManager->bottomView->upgradeTab.get())) return failure_.empty();
  if (!Press(view.upgradesTabBtn.get())) return false;
  for (int n = 0; n < kMaxBuysAtOnce; ++n) {
    const Offer offer = cheapest();
    if (!offer.key) return true;
    const double before = dm.coinCache;
    if (!Press(offer.key)) return false;
    if (dm.coinCache == before) {
      failure_ = "an upgrade key bought nothing";
      return false;
    }
  }
  return true;
}

// Ten cards at once when the gems pay for them, else one, while the gems pay for one.
bool BattleBot::DrawCards() {
  DataManager& dm = *refs_.dataManager;
  UIManager& ui = *refs_.uiManager;
  CardCollectionView& view = *ui.cardCollectionView;
  CardOpenListView& result = *ui.cardOpenListView;
  if (dm.gems < CardCollectionView::kOneCardPrice) return true;
  if (!OpenTab(ui.bottomView->cardTab.get())) return failure_.empty();
  while (dm.gems >= CardCollectionView::kOneCardPrice) {
    Button* key =
        dm.gems >= CardCollectionView::kTenCardPrice ? view.openX10Btn.get() : view.openX1Btn.get();
    const int32_t before = dm.gems;
    if (!Press(key)) return false;
    if (dm.gems == before) {
      failure_ = "a card buy drew nothing";
      return false;
    }
    // The result stands over every screen until it is closed.
    if (!Press(result.closeBtn.get()) ||
        !RunUntil([&] { return !result.isShow; }, kScreenTimeLimit, "the draw's result stayed"))
      return false;
  }
  return true;
}

// Every owned card whose copies are full: its cell, the popup's level-up while it is offered,
// then the popup's close.
bool BattleBot::LevelUpCards() {
  DataManager& dm = *refs_.dataManager;
  UIManager& ui = *refs_.uiManager;
  CardDetailsView& popup = *ui.cardDetailsView;
  for (size_t i = 0; i < dm.cardDataCollection.size(); ++i) {
    const CardDataItem& card = dm.cardDataCollection[i];
    if (card.cardUnlock == 0 || !CardIsFull(card)) continue;
    if (!OpenTab(ui.bottomView->cardTab.get())) return failure_.empty();
    if (!Press(CellButton(*ui.cardCollectionView, int32_t(i))) ||
        !RunUntil([&] { return popup.isShow; }, kScreenTimeLimit, "a card's cell opened no popup"))
      return false;
    Run(kPopupSettle);
    for (int n = 0; n < kMaxBuysAtOnce && Usable(popup.upgradeBtn.get()); ++n) {
      const int32_t level = card.cardLevel;
      if (!Press(popup.upgradeBtn.get())) return false;
      if (card.cardLevel == level) {
        failure_ = "the popup's level-up did not level the card up";
        return false;
      }
    }
    if (!Press(popup.closeBtn.get()) ||
        !RunUntil([&] { return !popup.isShow; }, kScreenTimeLimit, "the card popup stayed open"))
      return false;
  }
  return true;
}

// The free gems while free ads are left (one ad a visit), and, with the gems the cards left, a
// coin pack once the evolution is near: when its coins make up half of what is lacking.
bool BattleBot::UseShop() {
  DataManager& dm = *refs_.dataManager;
  UIManager& ui = *refs_.uiManager;
  ShopView& shop = *ui.shopView;
  const FreeAdsTimer* timer = refs_.freeAdsTimer;
  const bool freeAd = timer && timer->freeAdsNumber > 0;
  const double evolve = dm.EvolvePrice();
  const bool short_ = !dm.CoinsCover(evolve) && dm.gems >= ShopView::PackPrice(0);
  if (!freeAd && !short_) return true;
  if (!OpenTab(ui.bottomView->storeTab.get())) return failure_.empty();
  if (freeAd) {
    // The ad the reward screen showed is being replaced: a player looks over the shop meanwhile.
    if (const LocalAdOverlay* overlay = refs_.adOverlay; overlay && overlay->network)
      Run(overlay->network->settings().loadSeconds);
    if (!Press(shop.freeCoinBtn.get())) return false;
    WatchAdAfterTap();
    if (!failure_.empty()) return false;
  }
  // The dearest pack the gems pay first, again while one is worth it.
  for (int n = 0; n < kMaxBuysAtOnce && !dm.CoinsCover(evolve); ++n) {
    Button* best = nullptr;
    for (size_t i = 0; i < shop.packButtons.size() && i < shop.coinValue.size(); ++i) {
      const int32_t price = ShopView::PackPrice(int32_t(i));
      const double lacking = evolve - dm.coinCache;
      if (price > 0 && dm.gems >= price && shop.coinValue[i] >= lacking * kPackShareOfShortfall)
        best = shop.packButtons[i].get();
    }
    if (!best) return true;
    const int32_t before = dm.gems;
    if (!Press(best)) return false;
    if (dm.gems == before) {
      failure_ = "a coin pack took no gems";
      return false;
    }
  }
  return true;
}

}  // namespace gh
