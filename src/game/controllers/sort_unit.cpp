#include "game/controllers/sort_unit.h"

#include <cmath>

#include "engine/render/sorting_group.h"

namespace gh {

int SortUnit::OrderForGroundY(float y) {
  const float scaled = y * 1000.0f;  // in 32 bits, before the floor
  return -int(std::floor(scaled));
}

void SortUnit::Update() {
  if (shadowTransform && sortingGroup)
    sortingGroup->sortingOrder = OrderForGroundY(shadowTransform->position().y);
}

void SortUnit::PrefetchUpdate(int step) const {
  if (step == 0) {
    shadowTransform.Prefetch();
    sortingGroup.Prefetch();
    return;
  }
  // The ground point is worked out from the unit's own place, which moved since the last frame.
  if (const Transform* ground = shadowTransform.get())
    if (const Transform* unit = ground->parent()) unit->Prefetch();
}

}  // namespace gh
