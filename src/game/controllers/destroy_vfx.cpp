/*
 * Hands the scene a delayed destruction at start, so no update is needed.
 */
#include "game/controllers/destroy_vfx.h"

#include "engine/scene.h"

namespace gh {

namespace {
constexpr float kLifeSeconds = 3.0f;
}

void DestroyVfx::Start() {
  scene().Destroy(gameObject(), kLifeSeconds);
}

}  // namespace gh
