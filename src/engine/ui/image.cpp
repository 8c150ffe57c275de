#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace gh {
namespace {

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// Where a ray from the centre at `deg` leaves the unit square.
Vec2 SquareEdge(float deg) {
  float a = deg * kPi / 180.0f;
  float dx = std::cos(a), dy = std::sin(a);
  float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

std::vector<Vec2> RadialFan(float amount, int origin, bool clockwise) {
  static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f;
  const float turn = clockwise ? -1.0f : 1.0f;
  // The square's corners passed on the way, by how far along the sweep they lie.
  std::vector<float> passed;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float along = std::fmod(turn * (corner - start) + 720.0f, 360.0f);
    if (along > 0 && along < sweep) passed.push_back(along);
  }
  std::sort(passed.begin(), passed.end());
  std::vector<Vec2> fan{{0.5f, 0.5f}, SquareEdge(start)};
  for (float along : passed) fan.push_back(SquareEdge(start + turn * along));
  fan.push_back(SquareEdge(start + turn * sweep));
  return fan;
}

}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

// A sprite drawn at a finer pixel scale has more pixels per unit, not a larger size: its native
// size counts canvas pixels at the reference 100 pixels per unit.
void Image::SetNativeSize() {
  if (!sprite) return;
  const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
  if (RectTransform* rt = rectTransform())
    rt->sizeDelta = sprite->pixelSize() * (kReferencePixelsPerUnit / ppu);
}

std::vector<Vec2> Image::VisibleShape() const {
  if (type == Type::kSimple) return Box(0, 0, 1, 1);
  const float f = fillAmount_;
  if (!(f > 0)) return {};
  switch (fillMethod) {
    case FillMethod::kHorizontal:
      return fillOrigin == kOriginRight ? Box(1 - f, 0, 1, 1) : Box(0, 0, f, 1);
    case FillMethod::kVertical:
      return fillOrigin == kOriginTop ? Box(0, 1 - f, 1, 1) : Box(0, 0, 1, f);
    case FillMethod::kRadial360:
      return f >= 1 ? Box(0, 0, 1, 1) : RadialFan(f, fillOrigin, fillClockwise);
  }
  return {};
}

}  // namespace gh
