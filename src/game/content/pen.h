// Drawing in design units for the procedural art: 100 units are one world unit, y points up and
// the origin is the sprite's pivot (a unit's feet, a hand's grip). A pen turns what it draws
// into the art kit's shapes in image coordinates, so the same drawing code fills a sprite of its
// own or, moved, turned, scaled and tinted, a part of a larger picture such as an icon.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/art/shape.h"
#include "engine/math.h"

namespace gh::content {

// Colour runs from `ca` at `a` to `cb` at `b`.
struct Grad {
  Vec2 a, b;
  Color ca, cb;
};
// Colour runs from `ci` at `c` to `co` at distance `r`.
struct Glow {
  Vec2 c;
  float r = 1;
  Color ci, co;
};
using Paint = std::variant<Color, Grad, Glow>;

struct Stroke {
  Color color;
  float width = 2.4f;
};

// The cartoon outline every solid part gets.
inline constexpr Stroke kInk{{0.12f, 0.09f, 0.08f, 1}, 2.4f};
inline constexpr Stroke kThinInk{{0.12f, 0.09f, 0.08f, 1}, 1.5f};

// Design → image: image = (a x + b y + tx, c x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  Affine Then(const Affine& inner) const;  // this ∘ inner
  float Scale() const;
};

class Pen {
 public:
  Pen(std::vector<art::Shape>& out, Affine toImage, Color tint = Color::White())
      : out_(&out), xf_(toImage), tint_(tint) {}

  // A pen whose origin, turn (degrees, counter-clockwise), size, mirror or tint differ.
  Pen Moved(Vec2 d) const;
  Pen Turned(float degrees) const;
  Pen Scaled(float s) const;
  Pen Scaled(float sx, float sy) const;
  Pen MirroredX() const;
  Pen Tinted(Color tint) const;

  void Poly(std::vector<Vec2> points, Paint paint, std::optional<Stroke> stroke = kInk);
  void Circle(Vec2 c, float r, Paint paint, std::optional<Stroke> stroke = kInk);
  void Ellipse(Vec2 c, Vec2 radii, Paint paint, std::optional<Stroke> stroke = kInk,
               float degrees = 0);
  // A rectangle centred on `c`, its corners rounded by `radius`, turned by `degrees`.
  void Box(Vec2 c, Vec2 size, float radius, Paint paint, std::optional<Stroke> stroke = kInk,
           float degrees = 0);
  // A rectangle from `min` spanning `size`, unturned.
  void Rect(Vec2 min, Vec2 size, Paint paint, std::optional<Stroke> stroke = kInk,
            float radius = 0);
  void Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps = true);
  void Path(std::vector<Vec2> points, float width, Color color, bool roundCaps = true);
  // A stroked line with a darker rim, drawn as two lines.
  void InkedLine(Vec2 a, Vec2 b, float width, Color color);
  void InkedPath(std::vector<Vec2> points, float width, Color color);

  Vec2 ToImage(Vec2 p) const { return xf_.Apply(p); }
  const Affine& transform() const { return xf_; }

 private:
  Pen With(const Affine& inner) const;
  Color Tint(Color c) const { return c * tint_; }
  art::Fill ImageFill(const Paint& paint) const;
  art::Fill LocalFill(const Paint& paint, Vec2 centre, float imageDegrees) const;
  std::optional<art::Outline> ImageOutline(const std::optional<Stroke>& stroke) const;
  float ImageDegrees(float degrees) const;
  void Push(art::Shape shape) { out_->push_back(std::move(shape)); }

  std::vector<art::Shape>* out_;
  Affine xf_;
  Color tint_;
};

// Colour helpers for palettes.
constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
          float(rgb & 0xFF) / 255.0f, alpha};
}
Color Shade(Color c, float k);  // rgb times k, clamped
Color Mix(Color a, Color b, float t);

// Points of a regular star or polygon around `c`, starting at the top.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float turnDeg = 0);
std::vector<Vec2> ArcPoints(Vec2 c, float r, float fromDeg, float toDeg, int segments);

}  // namespace gh::content
