// One-shot effects (explosions) remove themselves 3 s after they start.
#pragma once

#include "engine/component.h"

namespace gh {

class DestroyVfx : public Behaviour {
 public:
  void Start() override;
};

}  // namespace gh
