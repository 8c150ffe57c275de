/*
 * Turns drawing calls in design units into art shapes appended to a shared list, in call order.
 * Each derived pen is a small copy with its own transform and tint but the same output list, which
 * must outlive them all. Points go through the full transform, while radii, widths and corner
 * sizes use one scale factor. Polygons and circles are given in image coordinates; ellipses and
 * boxes are built around their own centre and then placed and turned, so their gradients need a
 * separate conversion.
 */
#include "game/content/pen.h"

#include <algorithm>
#include <cmath>

namespace gh::content {

namespace {

constexpr float kDeg = kPi / 180.0f;

// Counter-clockwise with y up: 90 degrees takes (1, 0) to (0, 1).
Affine Rotation(float degrees) {
  float r = degrees * kDeg;
  float c = std::cos(r), s = std::sin(r);
  return {c, -s, s, c, 0, 0};
}

Vec2 Turn(Vec2 v, float degrees) {
  float r = degrees * kDeg;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Applies `in` first, then this. With this doubling and `in` moving by (3, 0), the point (1, 0)
// goes to (4, 0) and then (8, 0); the other order would give (5, 0).
Affine Affine::Then(const Affine& in) const {
  return {a * in.a + b * in.c, a * in.b + b * in.d,        c * in.a + d * in.c,
          c * in.b + d * in.d, a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty};
}

float Affine::Scale() const {
  // The square root of the area factor, so Scaled(4, 1) counts as 2. A mirror or y flip makes the
  // determinant negative, hence the absolute value.
  return std::sqrt(std::fabs(a * d - b * c));
}

// The new step acts in the pen's own frame: Moved(d).Turned(90) turns around the moved origin, not
// the old one.
Pen Pen::With(const Affine& inner) const {
  return Pen(*out_, xf_.Then(inner), tint_);
}

Pen Pen::Moved(Vec2 d) const {
  return With({1, 0, 0, 1, d.x, d.y});
}
Pen Pen::Turned(float degrees) const {
  return With(Rotation(degrees));
}
Pen Pen::Scaled(float s) const {
  return With({s, 0, 0, s, 0, 0});
}
Pen Pen::Scaled(float sx, float sy) const {
  return With({sx, 0, 0, sy, 0, 0});
}
Pen Pen::MirroredX() const {
  return With({-1, 0, 0, 1, 0, 0});
}
Pen Pen::Tinted(Color tint) const {
  Pen p = *this;
  // Tints multiply up through nested pens instead of replacing each other.
  p.tint_ = tint_ * tint;
  return p;
}

// The angle at which the design x axis lies on the image, in the art kit's sense (clockwise
// as seen on the image, which is y-down).
float Pen::ImageDegrees(float degrees) const {
  // Under a plain y flip, 30 degrees becomes -30. Only the x axis is followed, so unequal scaling
  // never skews a box or ellipse.
  Vec2 axis = xf_.ApplyVector(Turn({1, 0}, degrees));
  return std::atan2(axis.y, axis.x) / kDeg;
}

art::Fill Pen::ImageFill(const Paint& paint) const {
  if (const auto* c = std::get_if<Color>(&paint)) return Tint(*c);
  if (const auto* g = std::get_if<Grad>(&paint))
    return art::LinearGradient{ToImage(g->a), ToImage(g->b), Tint(g->ca), Tint(g->cb)};
  const auto& r = std::get<Glow>(paint);
  return art::RadialGradient{ToImage(r.c), r.r * xf_.Scale(), Tint(r.ci), Tint(r.co)};
}

// A fill for a shape placed at `centre` (design) and turned by `imageDegrees` on the image:
// gradient points go into the shape's own frame.
art::Fill Pen::LocalFill(const Paint& paint, Vec2 centre, float imageDegrees) const {
  Vec2 origin = ToImage(centre);
  // The kit turns clockwise on the image by its angle; undo it here.
  auto back = [&](Vec2 p) {
    // Subtracting the centre and turning back cancels the placement given later; a gradient point
    // at `centre` becomes (0, 0).
    Vec2 d = ToImage(p) - origin;
    float r = -imageDegrees * kDeg;
    float c = std::cos(r), s = std::sin(r);
    return Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  };
  if (const auto* c = std::get_if<Color>(&paint)) return Tint(*c);
  if (const auto* g = std::get_if<Grad>(&paint))
    return art::LinearGradient{back(g->a), back(g->b), Tint(g->ca), Tint(g->cb)};
  const auto& r = std::get<Glow>(paint);
  return art::RadialGradient{back(r.c), r.r * xf_.Scale(), Tint(r.ci), Tint(r.co)};
}

std::optional<art::Outline> Pen::ImageOutline(const std::optional<Stroke>& stroke) const {
  if (!stroke) return std::nullopt;
  return art::Outline{Tint(stroke->color), stroke->width * xf_.Scale()};
}

void Pen::Poly(std::vector<Vec2> points, Paint paint, std::optional<Stroke> stroke) {
  // `points` is this call's own copy, so it can be converted in place and moved on.
  for (Vec2& p : points) p = ToImage(p);
  art::Shape s = art::Shape::Polygon(std::move(points), ImageFill(paint));
  s.outline = ImageOutline(stroke);
  Push(std::move(s));
}

void Pen::Circle(Vec2 c, float r, Paint paint, std::optional<Stroke> stroke) {
  art::Shape s = art::Shape::Circle(ToImage(c), r * xf_.Scale(), ImageFill(paint));
  s.outline = ImageOutline(stroke);
  Push(std::move(s));
}

void Pen::Ellipse(Vec2 c, Vec2 radii, Paint paint, std::optional<Stroke> stroke, float degrees) {
  float k = xf_.Scale();
  float turn = ImageDegrees(degrees);
  art::Shape s = art::Shape::Ellipse({0, 0}, radii * k, LocalFill(paint, c, turn));
  s.placement = {ToImage(c), turn};
  s.outline = ImageOutline(stroke);
  Push(std::move(s));
}

void Pen::Box(Vec2 c, Vec2 size, float radius, Paint paint, std::optional<Stroke> stroke,
              float degrees) {
  float k = xf_.Scale();
  float turn = ImageDegrees(degrees);
  // A 100 by 40 box at scale 0.5 runs from (-25, -10) with size (50, 20), centred on the origin
  // that the placement turns about.
  Vec2 half = size * (0.5f * k);
  art::Shape s =
      art::Shape::RoundedRect({-half.x, -half.y}, size * k, radius * k, LocalFill(paint, c, turn));
  s.placement = {ToImage(c), turn};
  s.outline = ImageOutline(stroke);
  Push(std::move(s));
}

void Pen::Rect(Vec2 min, Vec2 size, Paint paint, std::optional<Stroke> stroke, float radius) {
  Box(min + size * 0.5f, size, radius, std::move(paint), stroke);
}

void Pen::Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
  Path({a, b}, width, color, roundCaps);
}

void Pen::Path(std::vector<Vec2> points, float width, Color color, bool roundCaps) {
  for (Vec2& p : points) p = ToImage(p);
  Push(art::Shape::Polyline(std::move(points), width * xf_.Scale(), Tint(color),
                            roundCaps ? art::LineCap::Round : art::LineCap::Butt));
}

void Pen::InkedLine(Vec2 a, Vec2 b, float width, Color color) {
  InkedPath({a, b}, width, color);
}

void Pen::InkedPath(std::vector<Vec2> points, float width, Color color) {
  // The wide line must go first to lie beneath. Ink of 2.4 on each side makes a width of 10 into
  // 14.8.
  Path(points, width + 2 * kInk.width, kInk.color);
  Path(std::move(points), width, color);
}

Color Shade(Color c, float k) {
  // Factors above 1 brighten until a channel reaches 1; alpha is kept.
  auto f = [k](float v) { return std::clamp(v * k, 0.0f, 1.0f); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

Color Mix(Color a, Color b, float t) {
  return Color::Lerp(a, b, t);
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float turnDeg) {
  std::vector<Vec2> out;
  // A positive `inner` doubles the points and alternates the radii, starting with the outer: 5
  // gives 10 points, 36 degrees apart. Otherwise the result is a regular polygon.
  int n = inner > 0 ? points * 2 : points;
  for (int k = 0; k < n; ++k) {
    float a = (90.0f + turnDeg) * kDeg + 2 * kPi * float(k) / float(n);
    float r = (inner > 0 && k % 2) ? inner : outer;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> ArcPoints(Vec2 c, float r, float fromDeg, float toDeg, int segments) {
  std::vector<Vec2> out;
  // Both ends are included, so 0 to 90 degrees in 3 segments gives points at 0, 30, 60 and 90.
  segments = std::max(segments, 1);
  for (int k = 0; k <= segments; ++k) {
    float a = (fromDeg + (toDeg - fromDeg) * float(k) / float(segments)) * kDeg;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

}  // namespace gh::content
