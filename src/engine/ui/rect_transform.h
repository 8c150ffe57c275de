// The rectangle of an interface object. Its position is the object's own transform: the local
// position is where the pivot sits relative to the parent's pivot. Anchors, pivot and size give
// the rectangle around it, the size measured from the parent's rectangle.
//
// The anchored position is read and written through the local position, so set the anchors,
// pivot and size before the anchored position: changing an anchor later keeps the object where
// it is.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/rect.h"

namespace gh {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // the size beyond what the anchors span of the parent

  // The rectangle in the object's local units, the pivot at the origin.
  Rect rect() const;
  // The pivot's offset from the anchor reference point in the parent's rectangle.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Anchors and pivot at one point, size given: the usual fixed-size element.
  void Set(Vec2 anchor, Vec2 pivotPoint, Vec2 size, Vec2 anchoredPos);
  // Fills the parent, inset by nothing.
  void Stretch();

  // World corners in the order bottom left, top left, top right, bottom right. On a canvas they
  // are canvas pixels.
  std::array<Vec3, 4> GetWorldCorners() const;
  Vec2 worldCenter() const;
  // Whether a world point (canvas pixel) falls inside the rectangle, however the object is
  // turned or scaled.
  bool ContainsWorldPoint(Vec2 p) const;

  // The parent's rectangle in the parent's local units; an empty one at the pivot when the
  // parent has no rectangle.
  Rect parentRect() const;
  static const RectTransform* Of(const Transform* t);

 private:
  Vec2 AnchorReference() const;
};

}  // namespace gh
