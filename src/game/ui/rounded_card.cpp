#include "game/ui/rounded_card.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ui_art.h"

namespace gh {

namespace {

using namespace ui;

// A rounded rectangle filling `holder`: a wide and a tall band, and a disc in each corner. The
// pieces overlap, so the colour must be opaque.
void RoundedShape(const Assets& assets, GameObject& holder, Color color, float radius) {
  auto band = [&](const char* name, Vec2 inset) {
    Image& image = Plain(holder, name, {}, color);
    RectTransform& rt = *image.gameObject().GetComponent<RectTransform>();
    rt.Stretch();
    rt.sizeDelta = inset * -2.0f;
  };
  band("Wide", {0, radius});
  band("Tall", {radius, 0});
  for (Vec2 corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
    Image& disc = Icon(assets, holder, "Corner", ui_art::kDisc,
                       {.anchor = corner, .size = {2 * radius, 2 * radius}});
    disc.color = color;
  }
}

}  // namespace

GameObject& RoundedCard(const Assets& assets, GameObject& parent, const char* name,
                        const Place& place, const CardStyle& style) {
  GameObject& card = Element(parent, name, place).gameObject();
  RoundedShape(assets, card, style.rim, style.radius);
  RectTransform& inner = FillParent(card, "Face");
  inner.sizeDelta = {-2 * style.rimWidth, -2 * style.rimWidth};
  RoundedShape(assets, inner.gameObject(), style.fill, style.radius - style.rimWidth);
  return card;
}

}  // namespace gh
