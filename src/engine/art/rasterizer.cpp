#include "engine/art/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "engine/art/polygon_coverage.h"
#include "engine/art/signed_distance.h"

namespace gh::art {

namespace {

// Premultiplied colour, the form in which source-over is a single multiply-add.
struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
  Premul operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Premul operator+(Premul o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

Premul Premultiply(const Color& c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a,
          std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

Premul Mix(Premul p, Premul q, float t) {
  return p * (1.0f - t) + q * t;
}

// The rows [firstRow, firstRow + rows) of a picture w x h.
class Canvas {
 public:
  Canvas(int w, int h, int firstRow, int rows)
      : w_(w), h_(h), y0_(firstRow), y1_(firstRow + rows), px_(size_t(w) * size_t(rows)) {}
  int w() const { return w_; }
  int h() const { return h_; }
  int firstRow() const { return y0_; }
  int endRow() const { return y1_; }
  void Over(int x, int y, Premul src) {
    Premul& dst = px_[size_t(y - y0_) * size_t(w_) + size_t(x)];
    dst = src.a >= 1.0f ? src : src + dst * (1.0f - src.a);
  }
  // Writes the canvas's rows into the picture's.
  void Into(Image& image) const;

 private:
  int w_, h_, y0_, y1_;
  std::vector<Premul> px_;
};

// Clamps to [0, 1], reading NaN as 0, so no corner case can reach a float-to-int conversion.
float Unit(float v) {
  return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

uint8_t ToByte(float v) {
  return uint8_t(Unit(v) * 255.0f + 0.5f);
}

void Canvas::Into(Image& image) const {
  uint8_t* rows = image.rgba.data() + size_t(y0_) * size_t(w_) * 4;
  for (size_t i = 0; i < px_.size(); ++i) {
    const Premul& p = px_[i];
    uint8_t* out = rows + i * 4;
    if (p.a <= 0) continue;  // fully transparent stays all zero
    float inv = 1.0f / p.a;
    out[0] = ToByte(p.r * inv);
    out[1] = ToByte(p.g * inv);
    out[2] = ToByte(p.b * inv);
    out[3] = ToByte(p.a);
  }
}

// Maps between the shape's own frame and image pixels.
struct Frame {
  float scale;  // pixels per canvas unit
  Vec2 offset;
  float cosA, sinA;

  Frame(const Placement& placement, float pixelScale)
      : scale(pixelScale), offset(placement.offset) {
    float rad = placement.rotationDeg * (kPi / 180.0f);
    cosA = std::cos(rad);
    sinA = std::sin(rad);
  }
  Vec2 ToPixels(Vec2 local) const {
    Vec2 turned(local.x * cosA - local.y * sinA, local.x * sinA + local.y * cosA);
    return (turned + offset) * scale;
  }
  Vec2 ToLocal(Vec2 pixel) const {
    Vec2 d = pixel * (1.0f / scale) - offset;
    return {d.x * cosA + d.y * sinA, -d.x * sinA + d.y * cosA};
  }
};

// Local bounding box of a shape's geometry.
struct Bounds {
  Vec2 min, max;
};

Bounds GeometryBounds(const Geometry& geometry) {
  return std::visit(
      [](const auto& g) -> Bounds {
        using G = std::decay_t<decltype(g)>;
        if constexpr (std::is_same_v<G, RectGeometry>) {
          return {g.min, g.min + g.size};
        } else if constexpr (std::is_same_v<G, CircleGeometry>) {
          return {g.center - Vec2(g.radius, g.radius), g.center + Vec2(g.radius, g.radius)};
        } else if constexpr (std::is_same_v<G, EllipseGeometry>) {
          return {g.center - g.radii, g.center + g.radii};
        } else {
          float pad = 0;
          if constexpr (std::is_same_v<G, LineGeometry>) pad = g.width * 0.5f;
          Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
          for (Vec2 p : g.points) {
            b.min = {std::min(b.min.x, p.x - pad), std::min(b.min.y, p.y - pad)};
            b.max = {std::max(b.max.x, p.x + pad), std::max(b.max.y, p.y + pad)};
          }
          return b;
        }
      },
      geometry);
}

// The pixels a shape can touch: its turned bounds plus one pixel of anti-aliasing.
PixelBlock BlockOf(const Geometry& geometry, const Frame& frame, const Canvas& canvas) {
  Bounds b = GeometryBounds(geometry);
  if (b.max.x < b.min.x || b.max.y < b.min.y) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 corner : {b.min, Vec2(b.max.x, b.min.y), Vec2(b.min.x, b.max.y), b.max}) {
    Vec2 p = frame.ToPixels(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Clamped while still float: a shape far off the canvas must not overflow an int.
  auto clampTo = [](float v, int hi) { return int(std::clamp(v, -1.0f, float(hi) + 1.0f)); };
  PixelBlock block;
  block.x0 = std::max(0, clampTo(std::floor(x0), canvas.w()) - 1);
  block.y0 = std::max(0, clampTo(std::floor(y0), canvas.h()) - 1);
  block.x1 = std::min(canvas.w(), clampTo(std::ceil(x1), canvas.w()) + 1);
  block.y1 = std::min(canvas.h(), clampTo(std::ceil(y1), canvas.h()) + 1);
  // Only the canvas's own rows; every row is worked out on its own, whichever rows are drawn.
  block.y0 = std::max(block.y0, canvas.firstRow());
  block.y1 = std::max(block.y0, std::min(block.y1, canvas.endRow()));
  return block;
}

// Coverage of a pixel whose centre lies `d` pixels outside an edge (a one-pixel box filter over
// a straight edge).
float CoverageAt(float d) {
  return Unit(0.5f - d);
}

// A fill with its colours premultiplied once, evaluated per pixel without a variant visit.
class Painter {
 public:
  explicit Painter(const Fill& fill) {
    if (const auto* c = std::get_if<Color>(&fill)) {
      kind_ = Kind::Solid;
      a_ = Premultiply(*c);
    } else if (const auto* g = std::get_if<LinearGradient>(&fill)) {
      kind_ = Kind::Linear;
      a_ = Premultiply(g->fromColor), b_ = Premultiply(g->toColor);
      origin_ = g->from;
      Vec2 axis = g->to - g->from;
      float len2 = Dot(axis, axis);
      axis_ = len2 > 0 ? axis * (1.0f / len2) : Vec2{};
    } else {
      const auto& r = std::get<RadialGradient>(fill);
      kind_ = Kind::Radial;
      a_ = Premultiply(r.innerColor), b_ = Premultiply(r.outerColor);
      origin_ = r.center;
      invRadius_ = 1.0f / r.radius;
    }
  }
  // Gradients mix premultiplied, which keeps a fade to transparent free of dark fringes.
  Premul At(Vec2 local) const {
    switch (kind_) {
      case Kind::Solid:
        return a_;
      case Kind::Linear:
        return Mix(a_, b_, Unit(Dot(local - origin_, axis_)));
      case Kind::Radial:
        break;
    }
    return Mix(a_, b_, Unit((local - origin_).Length() * invRadius_));
  }

 private:
  enum class Kind { Solid, Linear, Radial };
  Kind kind_;
  Premul a_, b_;
  Vec2 origin_, axis_;
  float invRadius_ = 0;
};

// Paints one pixel given the shape's coverage there and the coverage of its part inside the
// outline; the band between the two is the outline.
void PaintPixel(Canvas& canvas, int x, int y, float shapeCover, float innerCover,
                const Painter& painter, Vec2 local, const Premul& outline) {
  Premul src = innerCover > 0 ? painter.At(local) * innerCover : Premul{};
  if (shapeCover > innerCover) src = src + outline * (shapeCover - innerCover);
  if (src.a > 0) canvas.Over(x, y, src);
}

Vec2 PixelCentre(int x, int y) {
  return {float(x) + 0.5f, float(y) + 0.5f};
}

// Shapes with a distance function: `distance` maps a local point to canvas units.
template <typename Distance>
void DrawByDistance(Canvas& canvas, const Shape& shape, const Frame& frame, Distance distance) {
  PixelBlock block = BlockOf(shape.geometry, frame, canvas);
  Painter painter(shape.fill);
  Premul outline = shape.outline ? Premultiply(shape.outline->color) : Premul{};
  float outlinePx = shape.outline ? shape.outline->width * frame.scale : 0.0f;
  for (int y = block.y0; y < block.y1; ++y) {
    for (int x = block.x0; x < block.x1; ++x) {
      Vec2 local = frame.ToLocal(PixelCentre(x, y));
      float d = distance(local) * frame.scale;
      float cover = CoverageAt(d);
      if (cover <= 0) continue;
      float inner = outlinePx > 0 ? CoverageAt(d + outlinePx) : cover;
      PaintPixel(canvas, x, y, cover, inner, painter, local, outline);
    }
  }
}

float DistanceToOutlinePath(Vec2 p, const std::vector<Vec2>& pts) {
  float best = 1e30f;
  for (size_t i = 0; i < pts.size(); ++i)
    best = std::min(best, DistanceToSegment(p, pts[i], pts[(i + 1) % pts.size()]));
  return best;
}

void DrawPolygon(Canvas& canvas, const Shape& shape, const PolygonGeometry& g, const Frame& frame) {
  if (g.points.size() < 3) return;
  PixelBlock block = BlockOf(shape.geometry, frame, canvas);
  if (block.Empty()) return;
  std::vector<Vec2> pts;
  pts.reserve(g.points.size());
  for (Vec2 p : g.points) pts.push_back(frame.ToPixels(p));
  std::vector<float> coverage = PolygonCoverage(pts, g.rule, block);
  Painter painter(shape.fill);
  Premul outline = shape.outline ? Premultiply(shape.outline->color) : Premul{};
  float outlinePx = shape.outline ? shape.outline->width * frame.scale : 0.0f;
  size_t i = 0;
  for (int y = block.y0; y < block.y1; ++y) {
    // Distance to the edges changes by at most one pixel per pixel, so after one far reading
    // the next pixels are known to lie outside the outline band without measuring again.
    float farFor = 0;
    for (int x = block.x0; x < block.x1; ++x, ++i, farFor -= 1.0f) {
      float cover = coverage[i];
      if (cover <= 0) continue;
      float inner = cover;
      if (outlinePx > 0 && farFor <= 0) {
        float d = DistanceToOutlinePath(PixelCentre(x, y), pts) - outlinePx;
        inner = cover * (1.0f - CoverageAt(d));
        farFor = d - 0.5f;
      }
      PaintPixel(canvas, x, y, cover, inner, painter, frame.ToLocal(PixelCentre(x, y)), outline);
    }
  }
}

float DistanceToLine(Vec2 p, const LineGeometry& g) {
  float half = g.width * 0.5f;
  bool butt = g.cap == LineCap::Butt;
  size_t last = g.points.size() - 1;
  float best = 1e30f;
  for (size_t i = 0; i < last; ++i)
    best = std::min(best, DistanceToStroke(p, g.points[i], g.points[i + 1], half, butt && i == 0,
                                           butt && i + 1 == last));
  return best;
}

void DrawShape(Canvas& canvas, const Shape& shape, float pixelScale) {
  Frame frame(shape.placement, pixelScale);
  std::visit(
      [&](const auto& g) {
        using G = std::decay_t<decltype(g)>;
        if constexpr (std::is_same_v<G, RectGeometry>) {
          if (g.size.x <= 0 || g.size.y <= 0) return;
          Vec2 half = g.size * 0.5f, center = g.min + half;
          DrawByDistance(canvas, shape, frame, [=](Vec2 p) {
            return DistanceToRoundedBox(p, center, half, g.cornerRadius);
          });
        } else if constexpr (std::is_same_v<G, CircleGeometry>) {
          if (g.radius <= 0) return;
          DrawByDistance(canvas, shape, frame,
                         [&](Vec2 p) { return DistanceToCircle(p, g.center, g.radius); });
        } else if constexpr (std::is_same_v<G, EllipseGeometry>) {
          if (g.radii.x <= 0 || g.radii.y <= 0) return;
          DrawByDistance(canvas, shape, frame,
                         [&](Vec2 p) { return DistanceToEllipse(p, g.center, g.radii); });
        } else if constexpr (std::is_same_v<G, PolygonGeometry>) {
          DrawPolygon(canvas, shape, g, frame);
        } else {
          if (g.points.size() < 2 || g.width <= 0) return;
          DrawByDistance(canvas, shape, frame, [&](Vec2 p) { return DistanceToLine(p, g); });
        }
      },
      shape.geometry);
}

}  // namespace

int ImageSide(int designSide, float pixelScale) {
  // The small allowance keeps 100 x 1.5 from becoming 151 through float rounding.
  return std::max(int(std::ceil(float(designSide) * pixelScale - 1e-3f)), 1);
}

Image Rasterize(const ShapeSprite& sprite, float pixelScale, int bandPixels) {
  if (std::string problem = Validate(sprite, pixelScale); !problem.empty())
    throw std::invalid_argument("shape sprite: " + problem);
  const int w = ImageSide(sprite.width, pixelScale), h = ImageSide(sprite.height, pixelScale);
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  const int band = std::max(1, bandPixels / w);
  for (int y = 0; y < h; y += band) {
    Canvas canvas(w, h, y, std::min(band, h - y));
    for (const Shape& shape : sprite.shapes) DrawShape(canvas, shape, pixelScale);
    canvas.Into(image);
  }
  return image;
}

}  // namespace gh::art
