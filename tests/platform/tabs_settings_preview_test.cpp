// A look at the tab bar and the settings screen, for people: with GRAVELHORN_UI_PREVIEW set to a
// folder, writes there the tab bar at the tutorial's first steps (the locks and the pointers),
// with every tab open over the shop, and the settings screen with its switches on and then off, as
// the SDL backend draws them. Skipped otherwise.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/bottom_view.h"
#include "game/ui/home_screens.h"
#include "game/ui/setting_view.h"
#include "platform/ui_preview.h"

namespace gh::ui_test {
namespace {

class TabsSettingsPreview : public UiPreview {
 protected:
  BottomView& tabs() { return *ui().bottomView; }
};

TEST_F(TabsSettingsPreview, WritesTheTabBarAndTheSettings) {
  Boot();
  Run(0.5f);
  Shot("tabs_step1.png");  // only battle open, the hand on the Battle button

  // A first battle lost after a unit was sent (the step the unit key moves on is taken here):
  // home again, the upgrade tab opens with its pointer.
  Tap(*BattleButtonOf(home()));
  dm().NextTutorial();
  dm().coinInGame = 0;
  gm().Lose();
  Run(0.6f);
  Shot("tabs_step2.png");

  Tap(*tabs().upgradeTab->tabButton);
  Run(0.3f);
  // A food upgrade paid at step 3.
  tabs().TutorialStep3();
  dm().NextTutorial();
  Run(0.3f);
  Shot("tabs_step3.png");  // every tab open, the pointer at battle

  Tap(*tabs().storeTab->tabButton);
  Run(0.3f);
  Shot("tabs_shop.png");  // the shop above the bar

  Tap(*tabs().settingTab->tabButton);
  Run(0.3f);
  Shot("settings_on.png");
  SettingView& settings = *ui().settingView;
  Tap(*settings.musicBtn);
  Tap(*settings.vibrationBtn);
  Run(0.1f);
  Shot("settings_off.png");  // music and vibration off, sound on
}

}  // namespace
}  // namespace gh::ui_test
