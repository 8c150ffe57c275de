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
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

// Over the screens and the reward, under the no-ad and no-internet overlays.
constexpr int kPopupCanvasOrder = 45;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Vec2 kCardSize{900, 1040};

void AddStars(const Assets& assets, GameObject& card) {
  constexpr float kStarSize = 120, kGap = 140;
  for (int i = 0; i < 5; ++i)
    Icon(assets, card, "Star", ui_art::kStar,
         {.anchor = kTop, .size = {kStarSize, kStarSize}, .pos = {(float(i) - 2) * kGap, -150}});
}

}  // namespace

GameObject& BuildRatingPopup(GameObject& parent, const Assets& assets, RateController& rate) {
  GameObject& popup = parent.scene().CreateObject("RatingPopup", &parent.transform());
  popup.AddComponent<RectTransform>();
  auto& canvas = popup.AddComponent<Canvas>();
  canvas.sortingOrder = kPopupCanvasOrder;
  canvas.Drive();
  auto& controls = popup.AddComponent<RatingPopup>();
  Plain(popup, "Shade", {}, kShade).gameObject().GetComponent<RectTransform>()->Stretch();

  GameObject& card = RoundedCard(assets, popup, "Card", {.size = kCardSize, .pos = {0, 40}});
  AddStars(assets, card);
  Label(card, "Title", {.anchor = kTop, .size = {800, 90}, .pos = {0, -290}}, kRatingTitle,
        {.fontSize = 64, .color = kCoinText});
  Label(card, "Message", {.anchor = kTop, .size = {760, 200}, .pos = {0, -440}}, kRatingMessage,
        {.fontSize = 44, .bold = false})
      .multiline = true;

  GameObject* self = &popup;
  RateController* controller = &rate;
  Button& rateBtn = MakeButton(assets, card, "RateBtn", {.size = {640, 160}, .pos = {0, -150}},
                               kGreenButton, "Rate now");
  rateBtn.onClick.AddListener([self, controller] {
    controller->OpenReview();
    self->SetActive(false);
  });
  Button& share = MakeButton(assets, card, "ShareBtn", {.size = {310, 130}, .pos = {-165, -350}},
                             kBlueButton, "Share");
  share.onClick.AddListener([controller] { controller->ShareAndroidText(); });
  Button& more = MakeButton(assets, card, "MoreGamesBtn", {.size = {310, 130}, .pos = {165, -350}},
                            kOrangeButton, "More games");
  more.onClick.AddListener([controller] { controller->btnMoreGames(); });

  Image& mark =
      Icon(assets, card, "CloseBtn", ui_art::kClose,
           {.anchor = kTopRight, .size = {96, 96}, .pos = {-20, -20}, .pivot = kTopRight});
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
