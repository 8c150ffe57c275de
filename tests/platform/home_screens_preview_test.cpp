// A look at the screens around the battle, for people: with GRAVELHORN_UI_PREVIEW set to a
// folder, writes there the loading screen, the home screen with the tutorial pointer, a battle
// with the mission panel and a coin fly-in, as the SDL backend draws them. Skipped otherwise.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/ui/home_screens.h"
#include "platform/ui_preview.h"

namespace gh::ui_test {
namespace {

class HomeScreensPreview : public UiPreview {};

TEST_F(HomeScreensPreview, WritesTheScreens) {
  Build(1.5f);
  Run(0.8f);
  Shot("loading.png");
  Run(1.4f);
  Shot("home.png");
  Tap(*BattleButtonOf(home()));
  Run(3);
  refs.dataManager->AddMoreCoin(250);
  Run(0.6f);
  Shot("battle.png");
}

}  // namespace
}  // namespace gh::ui_test
