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
#include "platform/services/link_opener.h"
#include "platform/services/reachability.h"
#include "platform/services/share_intent.h"
#include "platform/ui_preview.h"

namespace gh::ui_test {
namespace {

class OnlinePreview : public UiPreview {
 protected:
  RecordingShareIntent share;
  RecordingLinkOpener links;
  FixedReachability net;
};

TEST_F(OnlinePreview, WritesTheRatingPopupTheNoticeAndTheOverlay) {
  services.online.share = &share;
  services.online.links = &links;
  services.online.reachability = &net;
  Boot();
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
