// The bottom tab bar. The game has only the battle tab so far: selecting it shows the home
// screen and the mission panel and titles the top bar; the tutorial's tab locks have no tabs to
// lock yet.
#pragma once

#include <cstdint>

#include "game/ui/base_view.h"

namespace gh {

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

  TAB_STATE currentTab = TAB_STATE::NONE;

  void InitView() override;
  void ShowBattleNoSound();
  // The tab locks come with the tabs.
  void TutorialStep1() override {}
  void TutorialStep2() override {}
  void TutorialStep3() {}
  void TutorialStep4() {}
};

}  // namespace gh
