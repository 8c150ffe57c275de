/*
 * Builds Shape values: a factory wraps its arguments in the matching geometry alternative and
 * hands it to Make with the fill, leaving the outline empty and the placement at zero. The
 * chainable calls then change that shape and move it on to the next call. Numbers are stored as
 * given; Validate is what rejects bad ones.
 */
#include "engine/art/shape.h"

#include <utility>

namespace gh::art {

namespace {
Shape Make(Geometry geometry, Fill fill) {
  Shape s;
  s.geometry = std::move(geometry);
  s.fill = std::move(fill);
  return s;
}
}  // namespace

Shape Shape::Rect(Vec2 min, Vec2 size, Fill fill) {
  return Make(RectGeometry{min, size, 0}, std::move(fill));
}

Shape Shape::RoundedRect(Vec2 min, Vec2 size, float cornerRadius, Fill fill) {
  return Make(RectGeometry{min, size, cornerRadius}, std::move(fill));
}

Shape Shape::Circle(Vec2 center, float radius, Fill fill) {
  return Make(CircleGeometry{center, radius}, std::move(fill));
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii, Fill fill) {
  return Make(EllipseGeometry{center, radii}, std::move(fill));
}

Shape Shape::Polygon(std::vector<Vec2> points, Fill fill, FillRule rule) {
  return Make(PolygonGeometry{std::move(points), rule}, std::move(fill));
}

Shape Shape::Line(Vec2 a, Vec2 b, float width, Fill fill, LineCap cap) {
  return Make(LineGeometry{{a, b}, width, cap}, std::move(fill));
}

Shape Shape::Polyline(std::vector<Vec2> points, float width, Fill fill, LineCap cap) {
  return Make(LineGeometry{std::move(points), width, cap}, std::move(fill));
}

// A second call replaces the earlier outline. On a named shape this needs std::move, which leaves
// that variable moved from.
Shape Shape::WithOutline(Color color, float width) && {
  outline = Outline{color, width};
  return std::move(*this);
}

Shape Shape::Moved(Vec2 offset) && {
  placement.offset = placement.offset + offset;
  return std::move(*this);
}

// Turns add up without wrapping: 350 and then 20 is stored as 370.
Shape Shape::Rotated(float degrees) && {
  placement.rotationDeg += degrees;
  return std::move(*this);
}

}  // namespace gh::art
