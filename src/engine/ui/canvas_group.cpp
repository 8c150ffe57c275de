/*
 * Combines the canvas groups from an object up to its root, starting from fully visible and
 * interactable.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/game_object.h"

namespace gh {

CanvasGroup::Combined CanvasGroup::Of(const Transform& t) {
  Combined c;
  for (const Transform* at = &t; at; at = at->parent())
    for (auto* g : at->gameObject().GetComponents<CanvasGroup>()) {
      // Clamped one by one, so a group at 2 cannot offset one at 0.5.
      c.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      c.interactable = c.interactable && g->interactable;
      c.blocksRaycasts = c.blocksRaycasts && g->blocksRaycasts;
    }
  return c;
}

}  // namespace gh
