// The bob of a tutorial pointer: from its first activation on it moves 100 canvas pixels down
// and back, half a second each way, for good.
#pragma once

#include "engine/component.h"

namespace gh {

class TutorialAnimation : public Behaviour {
 public:
  void Start() override;
};

}  // namespace gh
