// A look at the online parts, for people: with GRAVELHORN_UI_PREVIEW set to a folder, writes
// there the rating popup over the reward screen, the copied-to-clipboard notice and the
// no-internet overlay over a battle, as the SDL backend draws them. Skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/button.h"
#include "game/managers/rate_controller.h"
#include "game/ui/battle_reward_view.h"
#include "game/ui/home_screens.h"
#include "game/ui_game_fixture.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/services/link_opener.h"
#include "platform/services/reachability.h"
#include "platform/services/share_intent.h"

namespace gh::ui_test {
namespace {

class OnlinePreview : public UiGameTest {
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
  RecordingShareIntent share;
  RecordingLinkOpener links;
  FixedReachability net;
};

TEST_F(OnlinePreview, WritesTheRatingPopupTheNoticeAndTheOverlay) {
  GameServices services;
  services.online.share = &share;
  services.online.links = &links;
  services.online.reachability = &net;
  Boot(services);
  Tap(*BattleButtonOf(home()));
  Run(4);
  dm().coinInGame = 40;
  gm().Win();
  Run(1.5f);
  Shot("rating_popup.png");
  refs.rateController->ShareAndroidText();
  Run(0.5f);
  Shot("copied_notice.png");

  ui().ratingPopup->SetActive(false);
  scene->input().Tap(ui().battleRewardView->CloseButtonCenter());
  Run(0.5f);
  Tap(*BattleButtonOf(home()));
  Run(6);
  net.reachability = NetworkReachability::NotReachable;
  Run(1.1f);
  Shot("no_internet.png");
}

}  // namespace
}  // namespace gh::ui_test
