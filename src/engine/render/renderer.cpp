/*
 * A renderer shows only if its own flag and its object agree.
 */
#include "engine/render/renderer.h"

#include "engine/game_object.h"

namespace gh {

bool Renderer::isVisible() const {
  return enabled_ && gameObject().activeInHierarchy();
}

}  // namespace gh
