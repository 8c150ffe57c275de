// An interface picture: a sprite (or a plain rectangle without one) stretched over the object's
// rectangle, tinted by `color`. Filled images show only part of it (progress bars, timers).
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace gh {

class Image : public Graphic {
 public:
  enum class Type { kSimple, kFilled };
  enum class FillMethod { kHorizontal, kVertical, kRadial360 };
  // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
  // 1 right, 2 top, 3 left.
  enum FillOrigin : int {
    kOriginLeft = 0,
    kOriginRight = 1,
    kOriginBottom = 0,
    kOriginTop = 1,
    kRadialBottom = 0,
    kRadialRight = 1,
    kRadialTop = 2,
    kRadialLeft = 3,
  };

  Image() = default;
  explicit Image(std::shared_ptr<const Sprite> s, Color c = Color::White()) : sprite(std::move(s)) {
    color = c;
  }

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::kSimple;
  FillMethod fillMethod = FillMethod::kHorizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial only

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; not a number counts as 0.
  void SetFillAmount(float amount);
  // The sprite pixels per unit at which one sprite pixel is one canvas pixel.
  static constexpr float kReferencePixelsPerUnit = 100;

  // Sizes the rectangle to the sprite's own pixels, counted at the reference pixels per unit
  // (so a sprite rasterised at twice the scale keeps its size); nothing without a sprite.
  void SetNativeSize();

  // The part of the rectangle that shows, as a triangle fan (first point shared by every
  // triangle) in 0..1 coordinates of the rectangle, which are also the sprite's texture
  // coordinates. Empty when nothing shows.
  std::vector<Vec2> VisibleShape() const;

 private:
  float fillAmount_ = 1;
};

}  // namespace gh
