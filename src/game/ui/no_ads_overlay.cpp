/*
 * Builds a card with a message and two controls, OK and the close mark, which both do the same
 * thing: switch the whole overlay off. The caller gets the root and shows it with SetActive(true),
 * as often as needed, since closing destroys nothing. NoAdsOkButton later finds the OK button by
 * the child names "Card" and "OkBtn", so a name changed in the builder must change there too.
 */
#include "game/ui/no_ads_overlay.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/overlay_canvas.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr int kOverlayCanvasOrder = 50;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Vec2 kCardSize{840, 560};

}  // namespace

GameObject& BuildNoAdsOverlay(GameObject& parent, const Assets& assets) {
  GameObject& overlay = OverlayCanvas(parent, "NoAdsAvailableUI", kOverlayCanvasOrder, kShade);

  GameObject& card = RoundedCard(assets, overlay, "Card", {.size = kCardSize, .pos = {0, 40}});
  Text& message =
      Label(card, "Message", {.size = {700, 220}, .pos = {0, 80}}, kNoAdsMessage, {.fontSize = 52});
  message.multiline = true;

  // Both listeners keep this pointer; their buttons lie inside the overlay they switch off.
  GameObject* self = &overlay;
  Button& ok =
      MakeButton(assets, card, "OkBtn", {.size = {360, 140}, .pos = {0, -160}}, kGreenButton, "OK");
  ok.onClick.AddListener([self] { self->SetActive(false); });

  Image& mark =
      Icon(assets, card, "CloseBtn", ui_art::kClose,
           {.anchor = kTopRight, .size = {96, 96}, .pos = {-20, -20}, .pivot = kTopRight});
  mark.raycastTarget = true;
  mark.gameObject().AddComponent<Button>().onClick.AddListener([self] { self->SetActive(false); });

  overlay.SetActive(false);
  return overlay;
}

// Goes down one level at a time and stops with null at the first name or component that is
// missing.
Button* NoAdsOkButton(const GameObject& overlay) {
  Transform* card = overlay.transform().Find("Card");
  Transform* ok = card ? card->Find("OkBtn") : nullptr;
  return ok ? ok->gameObject().GetComponent<Button>() : nullptr;
}

}  // namespace gh
