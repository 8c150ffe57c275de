// The root of an overlay or popup that draws over every screen: an object with a canvas of its
// own, covering the whole canvas and drawn in `sortingOrder` (higher is on top). With a shade, a
// see-through rectangle over everything below catches every tap meant for the screens.
#pragma once

#include <optional>

#include "engine/math.h"

namespace gh {

class GameObject;

// Made under `parent`, which must not lie under another canvas (that would draw it as its own).
GameObject& OverlayCanvas(GameObject& parent, const char* name, int sortingOrder,
                          std::optional<Color> shade = std::nullopt);

}  // namespace gh
