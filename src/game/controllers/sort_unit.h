// Draws what stands lower on the lane in front: the sorting order follows the ground point.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class SortingGroup;

class SortUnit : public Behaviour {
 public:
  Ref<Transform> shadowTransform;
  Ref<SortingGroup> sortingGroup;

  void Update() override;
  void PrefetchUpdate(int step) const override;
  // -floor(y * 1000), the product in 32-bit float.
  static int OrderForGroundY(float y);
};

}  // namespace gh
