// A look at the screens around the battle, for people: with GRAVELHORN_UI_PREVIEW set to a
// folder, writes there the loading screen, the home screen with the tutorial pointer, a battle
// with the mission panel and a coin fly-in, as the SDL backend draws them. Skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/button.h"
#include "game/ui/home_screens.h"
#include "game/ui_game_fixture.h"
#include "platform/sdl/sdl_screenshot.h"

namespace gh::ui_test {
namespace {

class HomeScreensPreview : public UiGameTest {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("GRAVELHORN_UI_PREVIEW");
    if (!dir || !*dir) GTEST_SKIP() << "set GRAVELHORN_UI_PREVIEW to a folder to look";
    folder = dir;
    std::filesystem::create_directories(folder);
  }
  void Shot(const char* name) {
    std::string error;
    const std::string path = (folder / name).string();
    EXPECT_TRUE(
        sdl::SaveScreenshotPng(*scene, sdl::TexturesFromMap(GameArt().textures), path, &error))
        << error;
  }
  std::filesystem::path folder;
};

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
