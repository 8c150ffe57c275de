/*
 * Counts frame time from each enabling, then hands the effect back if both it and the pool exist,
 * and deactivates the object either way.
 */
#include "game/controllers/auto_destroy.h"

#include "engine/render/particle_system.h"
#include "engine/scene.h"
#include "game/managers/current.h"
#include "game/managers/pool_manager.h"

namespace gh {

void AutoDestroy::OnEnable() {
  timer = 0;
}

void AutoDestroy::Update() {
  timer += scene().time().deltaTime;
  if (timer < destroyTime) return;
  PoolManager* pool = current::Pool();
  if (ParticleSystem* effect = vfx.get(); effect && pool) pool->RemoveBloodVfx(*effect);
  gameObject().SetActive(false);
}

}  // namespace gh
