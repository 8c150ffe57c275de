// The root of an interface tree, laid over the whole screen. Its world units are canvas pixels:
// a world position below it is a pixel of the 1080 × 1920 canvas, origin bottom left, y up, the
// same point Camera::WorldToScreenPoint gives.
//
// The canvas brings its own RectTransform and keeps it covering the canvas: add no other. A
// canvas under another canvas is drawn as part of the outer one.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/screen.h"

namespace gh {

class Scene;
class RectTransform;

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{kCanvasWidth, kCanvasHeight};

  int sortingOrder = 0;  // canvases draw in this order (then by creation); higher is on top

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool isVisible() const;

  // Places the canvas's rectangle over the whole canvas again.
  void Drive();
  RectTransform& rectTransform() const;

  void OnAttach() override;
  void OnDetach() override;

  // The enabled canvases on active objects that have no canvas above them, in draw order.
  static std::vector<Canvas*> RootCanvases(const Scene& scene);

 private:
  bool enabled_ = true;
};

}  // namespace gh
