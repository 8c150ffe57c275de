// The side-view camera: orthographic, looking along +z, its view shaped like the portrait canvas.
// Screen points are canvas pixels (1080 × 1920, origin bottom left, y up), the same units as the
// interface's world positions, so a world point can be handed straight to the interface.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/screen.h"

namespace gh {

class Scene;

class Camera : public Component {
 public:
  float orthographicSize = 5;    // half the view's height, in world units
  float aspect = kCanvasAspect;  // width / height
  Color backgroundColor = Color::Black();

  // (0, 0.5) is the middle of the left edge; z is the distance in front of the camera.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  // Canvas pixels; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // World → canvas pixels in one matrix, for the backend to transform whole sprites.
  Mat4 WorldToScreenMatrix() const;
  Vec3 forward() const;

  // The active camera tagged "MainCamera", else the first active camera made; none without one.
  static Camera* main(const Scene& scene);

  void OnAttach() override;
  void OnDetach() override;

 private:
  float halfWidth() const { return orthographicSize * aspect; }
};

}  // namespace gh
