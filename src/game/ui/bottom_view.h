// The tab bar at the bottom of the screens between battles: settings, upgrade, battle, card and
// shop. Selecting a tab highlights its button, shows that tab's screens, hides the others' and
// titles the top bar; for 0.1 s after a switch every button is sliding and refuses the next one.
// It also carries the tutorial's tab locks and its pointers at the upgrade and battle tabs.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ref.h"
#include "game/ui/base_view.h"
#include "game/ui/bottom_tab_item.h"

namespace gh {

class UIManager;

class BottomView : public BaseView, public IBottomBar {
 public:
  enum class TAB_STATE : int32_t {
    NONE = 0,
    BATTLE = 1,
    UPGRADE = 2,
    CARD_COLLECTION = 3,
    SETTING = 4,
    SHOP = 5
  };

  Ref<BottomTabItem> settingTab;
  Ref<BottomTabItem> upgradeTab;
  Ref<BottomTabItem> battleTab;
  Ref<BottomTabItem> cardTab;
  Ref<BottomTabItem> storeTab;
  TAB_STATE currentTab = TAB_STATE::NONE;

  // Selects the battle tab, then applies the locks of the tutorial step the progress holds.
  void InitView() override;

  // The tab buttons: the button sound, then the switch, which may refuse.
  void ShowBattle();
  void ShowUpgrade();
  void ShowCardCollection();
  void ShowSetting();
  void ShowShop();

  void ShowBattleNoSound();
  void ShowUpgradeNoSound();
  void ShowCardCollectionNoSound();
  void ShowSettingNoSound();
  void ShowShopNoSound();

  // The tutorial's locks: only battle open; upgrade opened with its pointer; everything open
  // with the pointer at battle; everything open.
  void TutorialStep1() override;
  void TutorialStep2() override;
  void TutorialStep3();
  void TutorialStep4();

  // The five items in their order: settings, upgrade, battle, card, shop.
  std::array<BottomTabItem*, 5> Items() const;

 private:
  void SwitchTo(TAB_STATE tab);
  BottomTabItem* ItemOf(TAB_STATE tab) const;
  void TutorialHook(TAB_STATE tab);
  // Locks each item marked in `locked` (same order as Items()) and unlocks the others; `arrow`
  // (an item or null) shows its pointer right after it is unlocked.
  void ApplyLocks(const std::array<bool, 5>& locked, const BottomTabItem* arrow);
};

}  // namespace gh
