// The rating popup, the copied notice and the no-internet overlay in the game's own scene, on the
// real data with fake services, pressed the way a player presses them.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/managers/internet_detector.h"
#include "game/managers/rate_controller.h"
#include "game/ui/clipboard_notice.h"
#include "game/ui/home_screens.h"
#include "game/ui/rating_popup.h"
#include "log_capture.h"
#include "platform/services/link_opener.h"
#include "platform/services/reachability.h"
#include "platform/services/review.h"
#include "platform/services/share_intent.h"
#include "platform/services/system_language.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

using R = NetworkReachability;

class OnlineUiTest : public UiGameTest {
 protected:
  void UseFakes() { services.online = {nullptr, &review, &share, &links, &language, &net}; }
  GameObject& popup() { return *ui().ratingPopup; }
  RatingPopup& controls() { return *popup().GetComponent<RatingPopup>(); }
  GameObject& overlay() { return *refs.internetDetector->NoInternetUI; }
  bool NoticeShown() { return refs.clipboardNotice->gameObject().activeSelf(); }
  void WinWithoutCoins() {
    dm().coinInGame = 0;
    gm().currentGameState = GameManager::GAME_STATE::IN_BATTLE;  // a battle ends only while on
    gm().Win();
    scene->Frame(kFrame);
  }

  testing::LogCapture log;
  FakeReviewService review;
  RecordingShareIntent share;
  RecordingLinkOpener links;
  FixedSystemLanguage language{SystemLanguage::Korean};
  FixedReachability net;
};

TEST_F(OnlineUiTest, TheRatingPopupsControlsDoWhatTheySay) {
  UseFakes();
  Boot();
  EXPECT_FALSE(popup().activeSelf());
  WinWithoutCoins();
  ASSERT_TRUE(popup().activeSelf());

  Tap(*controls().closeBtn);
  EXPECT_FALSE(popup().activeSelf());
  EXPECT_FALSE(refs.rateController->user_rated());
  WinWithoutCoins();
  ASSERT_TRUE(popup().activeSelf());  // back after the next win: not rated yet

  Tap(*controls().shareBtn);
  ASSERT_EQ(share.sent.size(), 1u);
  EXPECT_EQ(share.sent[0].text,
            std::string(kShareTextKorean) + data->scene.rateController.gameStoreUrl);
  EXPECT_TRUE(NoticeShown());
  Tap(*controls().moreGamesBtn);
  EXPECT_EQ(links.opened, std::vector<std::string>{data->scene.rateController.developerPageUrl});
  EXPECT_TRUE(popup().activeSelf());  // sharing and more games leave it open

  Tap(*controls().rateBtn);
  EXPECT_FALSE(popup().activeSelf());
  EXPECT_TRUE(refs.rateController->user_rated());
  EXPECT_EQ(review.launches, 1);
  WinWithoutCoins();
  EXPECT_FALSE(popup().activeSelf());  // rated: never again
}

TEST_F(OnlineUiTest, TheCopiedNoticeGoesAfterAMomentOfRealTimeAndCatchesNoTaps) {
  UseFakes();
  Boot();
  refs.rateController->ShareAndroidText();
  ASSERT_TRUE(NoticeShown());
  // A tap on the notice where it lies over the home screen's Battle button presses the button.
  Button* battle = BattleButtonOf(home());
  ASSERT_TRUE(battle);
  const auto* pill = refs.clipboardNotice->transform().Find("Pill");
  ASSERT_TRUE(pill);
  const auto corners = pill->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
  const Vec2 overBoth(ui::TapPoint(*battle).x, corners[1].y - 10);  // near the pill's top edge
  ASSERT_TRUE(battle->gameObject().GetComponent<RectTransform>()->ContainsWorldPoint(overBoth));
  scene->input().Tap(overBoth);
  scene->Frame(kFrame);
  EXPECT_EQ(gm().currentGameState, GameManager::GAME_STATE::IN_BATTLE);
  ASSERT_TRUE(NoticeShown());
  scene->time().timeScale = 0;
  Run(ClipboardNotice::kShowSeconds + ClipboardNotice::kFadeSeconds + 0.1f);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(OnlineUiTest, OfflineAtStartTheLoadingWaitsBehindTheOverlayUntilTheNetworkIsBack) {
  net.reachability = R::NotReachable;
  UseFakes();
  Build(0.5f);
  EXPECT_TRUE(overlay().activeSelf());  // before the first frame
  EXPECT_EQ(scene->time().timeScale, 0);
  Run(5);
  EXPECT_TRUE(loading->gameObject().activeSelf());

  net.reachability = R::ReachableViaLocalAreaNetwork;
  Run(1.0f);
  EXPECT_FALSE(overlay().activeSelf());
  EXPECT_EQ(scene->time().timeScale, 1);
  Run(1.5f);
  EXPECT_FALSE(loading->gameObject().activeSelf());
}

TEST_F(OnlineUiTest, TheOverlayKeepsTapsOffTheGameWhileOffline) {
  UseFakes();
  Boot();
  Button* battle = BattleButtonOf(home());
  ASSERT_TRUE(battle);
  net.reachability = R::NotReachable;
  Run(1.0f);
  ASSERT_TRUE(overlay().activeSelf());
  scene->time().timeScale = 1;  // even with the game let go, the tap does not reach the button
  Tap(*battle);
  EXPECT_EQ(gm().currentGameState, GameManager::GAME_STATE::HOME);

  net.reachability = R::ReachableViaLocalAreaNetwork;
  Run(1.0f);
  Tap(*battle);
  EXPECT_EQ(gm().currentGameState, GameManager::GAME_STATE::IN_BATTLE);
}

}  // namespace
}  // namespace gh::ui_test
