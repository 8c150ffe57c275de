/*
 * Turns the walked interface tree into a flat list of items ready to be drawn. CollectUi takes the
 * graphics in the order the tree gives them, works out each one's final colour, and drops those
 * that would show nothing. Describe fills in what depends on the kind of graphic and Place the
 * geometry, so the result keeps the tree's order with the invisible entries left out.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_graphics.h"

namespace gh {
namespace {

// The state tint of every button's target graphic.
std::unordered_map<const Graphic*, Color> ButtonTints(const std::vector<Button*>& buttons) {
  std::unordered_map<const Graphic*, Color> tints;
  // emplace keeps an existing entry, so when two buttons share a target the tint of the earlier
  // button wins.
  for (const Button* b : buttons)
    if (const Graphic* g = b->target()) tints.emplace(g, b->tint());
  return tints;
}

void Place(UiDrawItem& item, const RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  for (int i = 0; i < 4; ++i) item.corners[size_t(i)] = c[size_t(i)].xy();
  Vec2 lo = item.corners[0], hi = item.corners[0];
  // Rotation or mirroring can make any corner the lowest, so all four are compared.
  for (Vec2 p : item.corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  item.size = rt.rect().size();
}

// Fills in what the kind of graphic shows; false when it shows nothing.
bool Describe(UiDrawItem& item, const Graphic& g) {
  if (auto* image = dynamic_cast<const Image*>(&g)) {
    item.kind = UiDrawItem::Kind::kImage;
    item.image = image;
    item.sprite = image->sprite.get();
    if (item.sprite) item.uv = item.sprite->UvRect();
    item.shape = image->VisibleShape();
    return !item.shape.empty();
  }
  if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
    item.kind = UiDrawItem::Kind::kRawImage;
    item.rawImage = raw;
    // uv and shape keep their defaults for a raw image, so its empty shape does not mean that
    // nothing shows.
    item.sprite = raw->texture.get();
    return true;
  }
  if (auto* text = dynamic_cast<const Text*>(&g)) {
    item.kind = UiDrawItem::Kind::kText;
    item.text = text;
    return !text->text.empty();
  }
  return false;
}

}  // namespace

UiDrawList CollectUi(Scene& scene) {
  UiTree tree = CollectUiTree(scene);
  const auto tints = ButtonTints(tree.buttons);
  UiDrawList out;
  for (const UiGraphic& ug : tree.graphics) {
    const Graphic& g = *ug.graphic;
    Color color = g.color;
    if (auto it = tints.find(&g); it != tints.end()) color = color * it->second;
    color.a *= ug.groups.alpha;
    // Written as a negation so that a NaN alpha is dropped as well.
    if (!(color.a > 0)) continue;
    UiDrawItem item;
    if (!Describe(item, g)) continue;
    item.color = color;
    item.canvasSortingOrder = ug.canvas->sortingOrder;
    Place(item, *g.rectTransform());
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace gh
