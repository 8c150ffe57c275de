/*
 * Puts a sign, a title and a message on a card over a shade and returns the root switched off. No
 * listener is attached and no state is kept, so showing and hiding is left to whoever holds the
 * returned object.
 */
#include "game/ui/no_internet_overlay.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ui_art.h"
#include "game/ui/overlay_canvas.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr int kOverlayCanvasOrder = 60;  // over every screen, popup and notice
constexpr Color kShade{0, 0, 0, 0.72f};
constexpr Vec2 kCardSize{880, 680};

}  // namespace

GameObject& BuildNoInternetOverlay(GameObject& parent, const Assets& assets) {
  GameObject& overlay = OverlayCanvas(parent, "NoInternetUI", kOverlayCanvasOrder, kShade);

  GameObject& card = RoundedCard(assets, overlay, "Card", {.size = kCardSize, .pos = {0, 40}});
  // The parts are stacked from the card's top with gaps of 30: 70 + 190 + 30 = 290 for the title,
  // 290 + 90 + 30 = 410 for the message, which ends at 640 of the card's 680.
  Icon(assets, card, "Sign", ui_art::kNoSignal,
       {.anchor = kTop, .size = {190, 190}, .pos = {0, -70}});
  Label(card, "Title", {.anchor = kTop, .size = {800, 90}, .pos = {0, -290}}, kNoInternetTitle,
        {.fontSize = 60});
  Label(card, "Message", {.anchor = kTop, .size = {740, 230}, .pos = {0, -410}}, kNoInternetMessage,
        {.fontSize = 44, .bold = false})
      .multiline = true;

  overlay.SetActive(false);
  return overlay;
}

}  // namespace gh
