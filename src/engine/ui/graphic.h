// What images, raw images and texts share: a colour, whether taps can land on it, and its
// rectangle. Alpha 0 hides a graphic but it still catches taps, as long as it is a raycast
// target and its canvas groups block input.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace gh {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool isActiveAndEnabled() const;
  // None when the object has no rectangle (it is then neither drawn nor hit).
  RectTransform* rectTransform() const;

 private:
  bool enabled_ = true;
};

}  // namespace gh
