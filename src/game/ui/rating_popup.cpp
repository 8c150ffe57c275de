/*
 * Builds the popup once, hidden, and wires its four buttons to the RateController or to the
 * popup's own SetActive. Rate now and the close mark hide it, while Share and More games leave it
 * open so that the player can still rate. The buttons are also stored in the RatingPopup component
 * on the root, which holds references and no logic.
 */
#include "game/ui/rating_popup.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/managers/rate_controller.h"
#include "game/ui/overlay_canvas.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

// Over the screens and the reward, under the no-ad and no-internet overlays.
constexpr int kPopupCanvasOrder = 45;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Vec2 kCardSize{900, 1000};

// Places five stars in a row centred on the card. kGap runs from centre to centre, so stars 120
// wide stand 20 apart: i = 0 gives x = (0 - 2) * 140 = -280, i = 2 gives 0 and i = 4 gives 280.
void AddStars(const Assets& assets, GameObject& card) {
  constexpr float kStarSize = 120, kGap = 140;
  for (int i = 0; i < 5; ++i)
    Icon(assets, card, "Star", ui_art::kStar,
         {.anchor = kTop, .size = {kStarSize, kStarSize}, .pos = {(float(i) - 2) * kGap, -100}});
}

}  // namespace

GameObject& BuildRatingPopup(GameObject& parent, const Assets& assets, RateController& rate) {
  GameObject& popup = OverlayCanvas(parent, "RatingPopup", kPopupCanvasOrder, kShade);
  auto& controls = popup.AddComponent<RatingPopup>();

  GameObject& card = RoundedCard(assets, popup, "Card", {.size = kCardSize, .pos = {0, 40}});
  AddStars(assets, card);
  Label(card, "Title", {.anchor = kTop, .size = {800, 90}, .pos = {0, -250}}, kRatingTitle,
        {.fontSize = 64, .color = kCoinText});
  Label(card, "Message", {.anchor = kTop, .size = {760, 180}, .pos = {0, -360}}, kRatingMessage,
        {.fontSize = 44, .bold = false})
      .multiline = true;

  // The listeners outlive this call, so they copy these two pointers instead of capturing locals
  // by reference.
  GameObject* self = &popup;
  RateController* controller = &rate;
  Button& rateBtn =
      MakeButton(assets, card, "RateBtn", {.anchor = kTop, .size = {640, 160}, .pos = {0, -580}},
                 kGreenButton, "Rate now");
  rateBtn.onClick.AddListener([self, controller] {
    controller->OpenReview();
    self->SetActive(false);
  });
  // A copy, so the shared kBlueButton style stays as it is for other screens.
  ButtonStyle small = kBlueButton;
  small.label.fontSize = 42;
  // Two buttons 340 wide with centres at -185 and 185 leave a gap of 30 between them.
  Button& share =
      MakeButton(assets, card, "ShareBtn",
                 {.anchor = kTop, .size = {340, 130}, .pos = {-185, -780}}, small, "Share");
  share.onClick.AddListener([controller] { controller->ShareAndroidText(); });
  // Assigning a whole style replaces the label settings too, so the font size has to be set again.
  small = kOrangeButton;
  small.label.fontSize = 42;
  Button& more =
      MakeButton(assets, card, "MoreGamesBtn",
                 {.anchor = kTop, .size = {340, 130}, .pos = {185, -780}}, small, "More games");
  more.onClick.AddListener([controller] { controller->btnMoreGames(); });

  Image& mark =
      Icon(assets, card, "CloseBtn", ui_art::kClose,
           {.anchor = kTopRight, .size = {96, 96}, .pos = {-20, -20}, .pivot = kTopRight});
  // Needed for the Button added next to receive taps.
  mark.raycastTarget = true;
  Button& close = mark.gameObject().AddComponent<Button>();
  close.onClick.AddListener([self] { self->SetActive(false); });

  controls.rateBtn = rateBtn;
  controls.shareBtn = share;
  controls.moreGamesBtn = more;
  controls.closeBtn = close;
  popup.SetActive(false);
  return popup;
}

}  // namespace gh
