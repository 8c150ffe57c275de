/*
 * Checks a sprite before it is drawn and returns the first problem as text, an empty string
 * meaning there is none. Validate tests the scale and canvas, then takes the shapes in paint
 * order; for each, CheckShape looks at geometry, fill, outline and placement and stops at the
 * first message. Validate puts the shape's zero-based index in front, as in "shape 2: circle:
 * negative radius".
 */
#include "engine/art/shape_sprite.h"

#include <cmath>
#include <type_traits>

namespace gh::art {

namespace {

// Far beyond any canvas, yet small enough that squared distances stay finite in float.
constexpr float kMaxCoordinate = 1e6f;

// The limit is inclusive: 1e6 passes, and its square, 1e12, is far below the float maximum of
// about 3.4e38.
bool Finite(float v) {
  return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}
bool Finite(Vec2 v) {
  return Finite(v.x) && Finite(v.y);
}
// Channels need not lie in 0 to 1; only the common limit applies.
bool Finite(const Color& c) {
  return Finite(c.r) && Finite(c.g) && Finite(c.b) && Finite(c.a);
}

// An empty list passes, since shapes without points are allowed.
bool AllFinite(const std::vector<Vec2>& points) {
  for (Vec2 p : points)
    if (!Finite(p)) return false;
  return true;
}

std::string CheckGeometry(const Geometry& geometry) {
  return std::visit(
      [](const auto& g) -> std::string {
        using G = std::decay_t<decltype(g)>;
        if constexpr (std::is_same_v<G, RectGeometry>) {
          // Finite has to come before the sign tests: a NaN compares false with 0 and would slip
          // past them. The other branches keep the same order.
          if (!Finite(g.min) || !Finite(g.size) || !Finite(g.cornerRadius))
            return "rect: not a number or too large";
          if (g.size.x < 0 || g.size.y < 0) return "rect: negative size";
          if (g.cornerRadius < 0) return "rect: negative corner radius";
        } else if constexpr (std::is_same_v<G, CircleGeometry>) {
          if (!Finite(g.center) || !Finite(g.radius)) return "circle: not a number or too large";
          if (g.radius < 0) return "circle: negative radius";
        } else if constexpr (std::is_same_v<G, EllipseGeometry>) {
          if (!Finite(g.center) || !Finite(g.radii)) return "ellipse: not a number or too large";
          if (g.radii.x < 0 || g.radii.y < 0) return "ellipse: negative radius";
        } else if constexpr (std::is_same_v<G, PolygonGeometry>) {
          if (!AllFinite(g.points)) return "polygon: a point is not a number or too large";
        } else {
          // LineGeometry gets here by elimination, so a new alternative in Geometry needs its own
          // branch above.
          if (!AllFinite(g.points) || !Finite(g.width)) return "line: not a number or too large";
          if (g.width < 0) return "line: negative width";
        }
        return {};
      },
      geometry);
}

std::string CheckFill(const Fill& fill) {
  return std::visit(
      [](const auto& f) -> std::string {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, Color>) {
          if (!Finite(f)) return "fill colour: not a number or too large";
        } else if constexpr (std::is_same_v<F, LinearGradient>) {
          if (!Finite(f.from) || !Finite(f.to) || !Finite(f.fromColor) || !Finite(f.toColor))
            return "linear gradient: not a number or too large";
        } else {
          if (!Finite(f.center) || !Finite(f.radius) || !Finite(f.innerColor) ||
              !Finite(f.outerColor))
            return "radial gradient: not a number or too large";
          // Zero is refused here, though a circle's own radius may be 0.
          if (f.radius <= 0) return "radial gradient: radius must be positive";
        }
        return {};
      },
      fill);
}

std::string CheckShape(const Shape& shape) {
  if (std::string e = CheckGeometry(shape.geometry); !e.empty()) return e;
  if (std::string e = CheckFill(shape.fill); !e.empty()) return e;
  if (shape.outline) {
    if (!Finite(shape.outline->color) || !Finite(shape.outline->width))
      return "outline: not a number or too large";
    if (shape.outline->width < 0) return "outline: negative width";
  }
  if (!Finite(shape.placement.offset) || !Finite(shape.placement.rotationDeg))
    return "placement: not a number or too large";
  return {};
}

}  // namespace

std::string Validate(const ShapeSprite& sprite, float pixelScale) {
  // Tested first because the size check multiplies by it, and a NaN product would make both
  // comparisons there false.
  if (!Finite(pixelScale) || pixelScale <= 0) return "pixel scale must be a positive number";
  if (sprite.width <= 0 || sprite.height <= 0)
    return "canvas " + std::to_string(sprite.width) + "x" + std::to_string(sprite.height) +
           " must have a positive size";
  // Multiplying in double keeps the limit exact: at scale 2, a side of 2048 gives 4096 and passes,
  // while 2049 gives 4098 and is refused.
  if (double(sprite.width) * pixelScale > kMaxImageSide ||
      double(sprite.height) * pixelScale > kMaxImageSide)
    return "canvas at pixel scale is larger than " + std::to_string(kMaxImageSide) + " pixels";
  for (size_t i = 0; i < sprite.shapes.size(); ++i)
    if (std::string e = CheckShape(sprite.shapes[i]); !e.empty())
      return "shape " + std::to_string(i) + ": " + e;
  return {};
}

}  // namespace gh::art
