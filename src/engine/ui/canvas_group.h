// Fades and gates a whole interface subtree. Groups nest: alpha multiplies down the chain, and
// interactable and blocks-input hold only where every group above says so. A group that does
// not block input lets taps through to whatever lies below it.
#pragma once

#include "engine/component.h"

namespace gh {

class Transform;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // What every group on the object and above it makes of it together.
  struct Combined {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Combined Of(const Transform& t);
};

}  // namespace gh
