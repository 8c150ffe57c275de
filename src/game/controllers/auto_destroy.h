// Returns a pooled blood effect to the pool once one use of it has lasted destroyTime.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class ParticleSystem;

class AutoDestroy : public Behaviour {
 public:
  float destroyTime = 1;
  float timer = 0;
  Ref<ParticleSystem> vfx;

  void OnEnable() override;
  void Update() override;
};

}  // namespace gh
