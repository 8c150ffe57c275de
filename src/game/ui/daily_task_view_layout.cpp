// The mission panel: a dark card under the top bar with the heading and the mission's progress on
// the left, the gem reward and the claim button on the right.
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/ui_art.h"
#include "game/ui/daily_task_view.h"
#include "game/ui/home_screens.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr Color kHeadingColor{1.0f, 0.84f, 0.4f, 1};

}  // namespace

void BuildDailyTaskView(DailyTaskView& view, const Assets& assets) {
  // 1755 - 1585 = 170.
  const float height = kMissionPanelTop - kMissionPanelBottom;
  // The panel's bounds are measured up from the bottom of the 1920-high canvas, but a top anchor
  // counts from the top: 1755 - 1920 = -165 puts the upper edge at 1755, 15 below the top bar.
  Image& card = Panel(assets, view.gameObject(), "Panel",
                      {.anchor = kTop, .size = {1040, height}, .pos = {0, kMissionPanelTop - 1920}},
                      kSolidPanel);
  GameObject& panel = card.gameObject();

  view.dailyTaskProgressTxt =
      Label(panel, "Heading", {.anchor = kTopLeft, .size = {420, 60}, .pos = {36, -14}}, "",
            {.fontSize = 40, .color = kHeadingColor, .alignment = TextAnchor::kMiddleLeft});
  // Ends 36 + 560 = 596 from the left; the gem icon begins at 1040 - 436 = 604, so a wider text
  // would run under it.
  view.taskProgressTxt =
      Label(panel, "Progress", {.anchor = kBottomLeft, .size = {560, 70}, .pos = {36, 20}}, "",
            {.fontSize = 42, .alignment = TextAnchor::kMiddleLeft});

  // The centred pivot puts the icon 364 to 436 from the right edge. The reward text starts at 358
  // and ends at 270, just short of the claim button, whose left edge is at 26 + 240 = 266.
  Icon(assets, panel, "RewardIcon", ui_art::kGem,
       {.anchor = kRight, .size = {72, 72}, .pos = {-400, 0}, .pivot = Vec2{0.5f, 0.5f}});
  view.rewardTxt =
      Label(panel, "Reward",
            {.anchor = kRight, .size = {88, 70}, .pos = {-358, 0}, .pivot = Vec2{0, 0.5f}}, "",
            {.fontSize = 46, .color = kGemText, .alignment = TextAnchor::kMiddleLeft});

  // A copy, so the larger label stays with this button.
  ButtonStyle style = kGreenButton;
  style.label.fontSize = 50;
  Button& claim =
      MakeButton(assets, panel, "ClaimButton",
                 {.anchor = kRight, .size = {240, 116}, .pos = {-26, 0}}, style, "Claim");
  DailyTaskView* mission = &view;
  claim.onClick.AddListener([mission] { mission->ClaimRWTask(); });
  // Unusable until a Refresh finds the mission complete, since ClaimRWTask does not check.
  claim.interactable = false;
  view.claimBtn = claim;
}

}  // namespace gh
