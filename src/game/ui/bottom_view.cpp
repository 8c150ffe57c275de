#include "game/ui/bottom_view.h"

#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/setting_view.h"
#include "game/ui/shop_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_view.h"
#include "game/ui/views.h"

namespace gh {

namespace {

using TAB_STATE = BottomView::TAB_STATE;

// What a switch does to one screen.
enum class Step { kHide, kShow, kInitHide, kInitShow };

// One row of the tab table: the screens in the order the switch visits them (home, upgrade,
// card collection, mission panel, settings, shop) and the top bar's title.
struct TabScreens {
  TAB_STATE tab;
  const char* title;
  Step home, upgrade, card, mission, setting, shop;
};

constexpr TabScreens kTabs[] = {
    {TAB_STATE::BATTLE, "Battle", Step::kInitShow, Step::kInitHide, Step::kInitHide, Step::kShow,
     Step::kHide, Step::kHide},
    {TAB_STATE::UPGRADE, "Upgrade", Step::kHide, Step::kInitShow, Step::kHide, Step::kHide,
     Step::kHide, Step::kHide},
    {TAB_STATE::CARD_COLLECTION, "Card", Step::kHide, Step::kHide, Step::kInitShow, Step::kHide,
     Step::kHide, Step::kHide},
    {TAB_STATE::SETTING, "Setting", Step::kInitHide, Step::kHide, Step::kHide, Step::kHide,
     Step::kInitShow, Step::kHide},
    {TAB_STATE::SHOP, "Shop", Step::kHide, Step::kHide, Step::kHide, Step::kHide, Step::kHide,
     Step::kInitShow},
};

const TabScreens* RowOf(TAB_STATE tab) {
  for (const TabScreens& row : kTabs)
    if (row.tab == tab) return &row;
  return nullptr;
}

void Apply(IScreen* screen, Step step) {
  if (!screen) return;
  if (step == Step::kInitHide || step == Step::kInitShow) screen->InitView();
  if (step == Step::kShow || step == Step::kInitShow)
    screen->ShowView();
  else
    screen->HideView();
}

void ShowScreens(UIManager& ui, const TabScreens& row) {
  Apply(ui.homeView, row.home);
  Apply(ui.upgradeView, row.upgrade);
  Apply(ui.cardCollectionView, row.card);
  Apply(ui.dailyTaskView, row.mission);
  Apply(ui.settingView, row.setting);
  // The shop's own opening is what the shop tab does on every selection.
  if (row.shop == Step::kInitShow && ui.shopView)
    ui.shopView->Open();
  else
    Apply(ui.shopView, row.shop);
}

void PlayTabSound() {
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
}

}  // namespace

std::array<BottomTabItem*, 5> BottomView::Items() const {
  return {settingTab.get(), upgradeTab.get(), battleTab.get(), cardTab.get(), storeTab.get()};
}

BottomTabItem* BottomView::ItemOf(TAB_STATE tab) const {
  switch (tab) {
    case TAB_STATE::SETTING:
      return settingTab.get();
    case TAB_STATE::UPGRADE:
      return upgradeTab.get();
    case TAB_STATE::BATTLE:
      return battleTab.get();
    case TAB_STATE::CARD_COLLECTION:
      return cardTab.get();
    case TAB_STATE::SHOP:
      return storeTab.get();
    case TAB_STATE::NONE:
      break;
  }
  return nullptr;
}

void BottomView::InitView() {
  ShowBattleNoSound();
  const DataManager* dm = current::Data();
  if (dm && dm->tutorialStep != 0)
    TutorialStep4();
  else
    TutorialStep1();
}

void BottomView::ShowBattle() {
  PlayTabSound();
  ShowBattleNoSound();
}
void BottomView::ShowUpgrade() {
  PlayTabSound();
  ShowUpgradeNoSound();
}
void BottomView::ShowCardCollection() {
  PlayTabSound();
  ShowCardCollectionNoSound();
}
void BottomView::ShowSetting() {
  PlayTabSound();
  ShowSettingNoSound();
}
void BottomView::ShowShop() {
  PlayTabSound();
  ShowShopNoSound();
}

void BottomView::ShowBattleNoSound() {
  SwitchTo(TAB_STATE::BATTLE);
}
void BottomView::ShowUpgradeNoSound() {
  SwitchTo(TAB_STATE::UPGRADE);
}
void BottomView::ShowCardCollectionNoSound() {
  SwitchTo(TAB_STATE::CARD_COLLECTION);
}
void BottomView::ShowSettingNoSound() {
  SwitchTo(TAB_STATE::SETTING);
}
void BottomView::ShowShopNoSound() {
  SwitchTo(TAB_STATE::SHOP);
}

void BottomView::SwitchTo(TAB_STATE tab) {
  if (currentTab == tab) return;
  const BottomTabItem* guard = ItemOf(tab);
  if (!guard || guard->isSliding || guard->isLock) return;
  TutorialHook(tab);
  currentTab = tab;
  for (BottomTabItem* item : Items()) {
    if (!item) continue;
    if (item == guard)
      item->HighlightState();
    else
      item->NormalState();
  }
  UIManager* ui = current::Ui();
  const TabScreens* row = RowOf(tab);
  if (!ui || !row) return;
  ShowScreens(*ui, *row);
  if (ui->topView)
    if (Text* title = ui->topView->titleTxt.get()) title->text = row->title;
}

// Selecting the tab the pointer shows moves the tutorial on, before that tab's screens are set
// up: the upgrade screen then already sees step 3 and points at the food upgrade.
void BottomView::TutorialHook(TAB_STATE tab) {
  DataManager* dm = current::Data();
  if (!dm) return;
  BottomTabItem* item = ItemOf(tab);
  if ((tab == TAB_STATE::BATTLE && dm->tutorialStep == 4) ||
      (tab == TAB_STATE::UPGRADE && dm->tutorialStep == 2)) {
    item->HideArrow();
    dm->NextTutorial();
  }
}

void BottomView::ApplyLocks(const std::array<bool, 5>& locked, const BottomTabItem* arrow) {
  const std::array<BottomTabItem*, 5> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    BottomTabItem* item = items[i];
    if (!item) continue;
    if (locked[i]) {
      item->Lock();
      continue;
    }
    item->UnLock();
    if (item == arrow) item->ShowArrow();
  }
}

void BottomView::TutorialStep1() {
  ApplyLocks({true, true, false, true, true}, nullptr);
}

void BottomView::TutorialStep2() {
  ApplyLocks({true, false, false, true, true}, upgradeTab.get());
}

void BottomView::TutorialStep3() {
  ApplyLocks({false, false, false, false, false}, battleTab.get());
}

void BottomView::TutorialStep4() {
  ApplyLocks({false, false, false, false, false}, nullptr);
}

}  // namespace gh
