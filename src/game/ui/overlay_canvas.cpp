/*
 * Creates the root object with its transform and canvas, sets the drawing order before the canvas
 * is driven, and returns the root for the caller to fill.
 */
#include "game/ui/overlay_canvas.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_kit.h"

namespace gh {

GameObject& OverlayCanvas(GameObject& parent, const char* name, int sortingOrder,
                          std::optional<Color> shade) {
  GameObject& root = parent.scene().CreateObject(name, &parent.transform());
  root.AddComponent<RectTransform>();
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.Drive();
  // Made before any content of the caller's, so it lies behind it; std::nullopt makes none.
  if (shade)
    ui::Plain(root, "Shade", {}, *shade).gameObject().GetComponent<RectTransform>()->Stretch();
  return root;
}

}  // namespace gh
