/*
 * Answers whether a graphic is switched on, and looks its rectangle up afresh on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace gh {

bool Graphic::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

}  // namespace gh
