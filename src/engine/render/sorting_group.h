// Sorts a whole subtree as one: every renderer below takes the group's layer and order among
// the other drawables, and its own layer and order count only among the group's members. A
// unit's body parts keep their stacking while the unit itself sorts by its feet.
#pragma once

#include <string>

#include "engine/component.h"

namespace gh {

class SortingGroup final : public Component {
 public:
  SortingGroup() { MarkSortingGroup(); }

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }

 private:
  bool enabled_ = true;
};

}  // namespace gh
