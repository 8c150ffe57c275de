// A shape of a procedural sprite: geometry, fill, optional outline and placement.
//
// Coordinates are canvas units with the origin at the top-left corner and y pointing down, as on
// the image. A shape's geometry is given in its own frame; `placement` turns that frame about its
// origin by `rotationDeg` (clockwise as seen on the image) and then moves it by `offset`.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/art/fill.h"
#include "engine/math.h"

namespace gh::art {

enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round };

// Axis-aligned rectangle from `min` spanning `size`; a corner radius rounds all four corners
// (clamped to half the shorter side).
struct RectGeometry {
  Vec2 min, size;
  float cornerRadius = 0;
};

struct CircleGeometry {
  Vec2 center;
  float radius = 0;
};

struct EllipseGeometry {
  Vec2 center;
  Vec2 radii;
};

// Any simple or self-crossing polygon, convex or concave; closed implicitly.
struct PolygonGeometry {
  std::vector<Vec2> points;
  FillRule rule = FillRule::NonZero;
};

// A stroked polyline (two points make a line). Joins are always round; `cap` shapes the two ends.
struct LineGeometry {
  std::vector<Vec2> points;
  float width = 1;
  LineCap cap = LineCap::Round;
};

using Geometry =
    std::variant<RectGeometry, CircleGeometry, EllipseGeometry, PolygonGeometry, LineGeometry>;

// An outline lies inside the shape's edge, so adding one never changes the shape's footprint.
struct Outline {
  Color color = Color::Black();
  float width = 1;
};

struct Placement {
  Vec2 offset;
  float rotationDeg = 0;
};

struct Shape {
  Geometry geometry;
  Fill fill = Color::White();
  std::optional<Outline> outline;
  Placement placement;

  static Shape Rect(Vec2 min, Vec2 size, Fill fill);
  static Shape RoundedRect(Vec2 min, Vec2 size, float cornerRadius, Fill fill);
  static Shape Circle(Vec2 center, float radius, Fill fill);
  static Shape Ellipse(Vec2 center, Vec2 radii, Fill fill);
  static Shape Polygon(std::vector<Vec2> points, Fill fill, FillRule rule = FillRule::NonZero);
  static Shape Line(Vec2 a, Vec2 b, float width, Fill fill, LineCap cap = LineCap::Round);
  static Shape Polyline(std::vector<Vec2> points, float width, Fill fill,
                        LineCap cap = LineCap::Round);

  // Chainable adjustments on a built shape: Moved adds to the offset, Rotated to the turn. The
  // turn is always about the shape's own origin, whichever is called first, so a shape meant to
  // spin in place is drawn around (0, 0) and moved to where it belongs.
  Shape WithOutline(Color color, float width) &&;
  Shape Moved(Vec2 offset) &&;
  Shape Rotated(float degrees) &&;
};

}  // namespace gh::art
