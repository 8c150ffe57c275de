/*
 * Converts points between world, viewport and canvas pixels, and picks the scene's main camera
 * from the list that attached cameras join. Pixel conversions go through the viewport ones; the
 * matrix does the same mapping in one step. The transform's scale is left out throughout.
 */
#include "engine/render/camera.h"

#include "engine/scene.h"

namespace gh {

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Transform& t = transform();
  // Viewport 0.5 is the middle: at orthographicSize 5, v.y = 0.75 gives 0.25 * 2 * 5 = 2.5 units
  // up.
  Vec3 local{(v.x - 0.5f) * 2 * halfWidth(), (v.y - 0.5f) * 2 * orthographicSize, v.z};
  return t.position() + t.rotation().Rotate(local);
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  const Transform& t = transform();
  Vec3 local = t.rotation().Inverse().Rotate(w - t.position());
  float hw = halfWidth(), hh = orthographicSize;
  // A view of zero width or height yields 0.5 instead of a division by zero.
  return {hw != 0 ? local.x / (2 * hw) + 0.5f : 0.5f, hh != 0 ? local.y / (2 * hh) + 0.5f : 0.5f,
          local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 v = WorldToViewportPoint(w);
  return {v.x * kCanvasWidth, v.y * kCanvasHeight, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint({s.x / kCanvasWidth, s.y / kCanvasHeight, s.z});
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Transform& t = transform();
  float hw = halfWidth(), hh = orthographicSize;
  float sx = hw != 0 ? kCanvasWidth / (2 * hw) : 0;
  // Pixels per world unit: at size 5, 1920 / 10 = 192.
  float sy = hh != 0 ? kCanvasHeight / (2 * hh) : 0;
  // Into camera space (unscaled), then the view box onto the canvas.
  Mat4 view = Mat4::TRS(t.position(), t.rotation(), {1, 1, 1}).InverseAffine();
  Mat4 toCanvas =
      Mat4::TRS({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, 0}, Quat::Identity(), {sx, sy, 1});
  return toCanvas * view;
}

Vec3 Camera::forward() const {
  return transform().rotation().Rotate({0, 0, 1});
}

void Camera::OnAttach() { scene().cameras().push_back(this); }

// The list holds bare pointers, which main() follows, so a detached camera must leave it.
void Camera::OnDetach() { std::erase(scene().cameras(), this); }

Camera* Camera::main(const Scene& scene) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  uint64_t taggedSerial = 0, firstSerial = 0;
  for (Camera* c : scene.cameras()) {
    const GameObject* o = &c->gameObject();
    if (!o->activeInHierarchy()) continue;
    // Objects are not kept in creation order, so "first" goes by serial.
    if (!first || o->serial() < firstSerial) {
      first = c;
      firstSerial = o->serial();
    }
    // Tracked apart from `first`, so a tagged camera wins even over an older untagged one.
    if (o->CompareTag("MainCamera") && (!tagged || o->serial() < taggedSerial)) {
      tagged = c;
      taggedSerial = o->serial();
    }
  }
  return tagged ? tagged : first;
}

}  // namespace gh
