// A look at the upgrade screen, for people: with GRAVELHORN_UI_PREVIEW set to a folder, writes
// there both sub-tabs with prices the coins cannot pay and with prices they can, locked and open
// unit slots, the last age leading back to the first, and the tutorial's pointer at the food
// upgrade with the tab bar before and after that upgrade is bought, as the SDL backend draws
// them. Skipped otherwise.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/bottom_view.h"
#include "game/ui/unlock_unit_view.h"
#include "game/ui/upgrade_view.h"
#include "platform/ui_preview.h"

namespace gh::ui_test {
namespace {

class UpgradePreview : public UiPreview {
 protected:
  UpgradeView& upgrade() { return *ui().upgradeView; }
  // Through the tab bar, as a player opens the screen.
  void OpenUpgradeTab() {
    ui().bottomView->ShowUpgrade();
    Run(0.3f);
  }
  void SetCoins(double coins) {
    dm().coinCache = coins;
    top().UpdateCoinTxt();
  }
};

TEST_F(UpgradePreview, WritesBothSubTabs) {
  Boot();
  dm().tutorialStep = 5;
  ui().bottomView->TutorialStep4();
  OpenUpgradeTab();
  Shot("upgrade_uncovered.png");

  // Two slots bought and every other price still covered; one card owned.
  SetCoins(2200);
  upgrade().RefreshUnitView();
  Tap(*upgrade().unitViewArr[1]->UnlockButton());
  Tap(*upgrade().unitViewArr[2]->UnlockButton());
  dm().NewCard(0);
  upgrade().UpdatePowerBar();
  Run(0.3f);
  Shot("upgrade_covered.png");

  Tap(*upgrade().evolutionTabBtn);
  Run(0.3f);
  Shot("evolution_uncovered.png");
  SetCoins(dm().EvolvePrice());
  upgrade().RefreshEvolutionBtn();
  Run(0.3f);
  Shot("evolution_covered.png");

  dm().playerStage = int32_t(dm().stageConfig.size()) - 1;
  upgrade().RefreshEvolution();
  upgrade().RefreshEvolutionBtn();
  Run(0.3f);
  Shot("evolution_last_age.png");
}

TEST_F(UpgradePreview, WritesTheTutorialPointer) {
  // A first battle lost: the upgrade tab is open and points; opening it moves to step 3.
  Boot();
  dm().tutorialStep = 2;
  ui().bottomView->TutorialStep2();
  SetCoins(60);
  OpenUpgradeTab();
  Shot("upgrade_tutorial.png");
  // The paid food level opens every tab and points at the battle.
  Tap(*upgrade().FoodProductionButton());
  Run(0.3f);
  Shot("upgrade_tutorial_bought.png");
}

}  // namespace
}  // namespace gh::ui_test
