/*
 * Derives rectangles from anchors, pivot and size on demand and stores none. rect() asks the
 * parent's rect() in turn, so a call climbs until a parent has no rectangle, which counts as
 * empty. Positions live in the transform alone; AnchorReference converts to and from the anchored
 * position using the current anchors, pivot and parent.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/game_object.h"

namespace gh {

const RectTransform* RectTransform::Of(const Transform* t) {
  return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  const RectTransform* p = Of(transform().parent());
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // With a parent 1080 wide, anchors at 0 and 1 and a sizeDelta of -40, the width is 1080 - 40 =
  // 1040.
  float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::AnchorReference() const {
  Rect pr = parentRect();
  // The point between the anchors that the pivot would sit on at anchored position zero.
  float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Vec2 at = AnchorReference() + p;
  transform().SetLocalPosition({at.x, at.y, transform().localPosition().z});
}

void RectTransform::Set(Vec2 anchor, Vec2 pivotPoint, Vec2 size, Vec2 anchoredPos) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  sizeDelta = size;
  // Comes last because it reads the anchors and pivot set above.
  SetAnchoredPosition(anchoredPos);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Mat4& m = transform().localToWorld();
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

Vec2 RectTransform::worldCenter() const {
  Vec2 c = rect().center();
  return transform().localToWorld().MultiplyPoint({c.x, c.y, 0}).xy();
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
  // Solved in the plane of the interface only: a flat z scale must not make it unsolvable.
  const float* m = transform().localToWorld().m;
  float det = m[0] * m[5] - m[4] * m[1];
  // A rectangle scaled to nothing or turned edge-on has no inverse, so no point hits it.
  if (std::fabs(det) < 1e-12f) return false;
  float dx = p.x - m[12], dy = p.y - m[13];
  // Inverting the matrix's x and y part takes the point back to local units, where a turned
  // rectangle is a plain box.
  Vec2 local{(m[5] * dx - m[4] * dy) / det, (m[0] * dy - m[1] * dx) / det};
  return rect().Contains(local);
}

}  // namespace gh
