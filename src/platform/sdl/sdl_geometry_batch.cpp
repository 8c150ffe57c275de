#include "platform/sdl/sdl_geometry_batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/sdl_polygon_clip.h"
#include "platform/sdl/sdl_software_canvas.h"

namespace gh::sdl {
namespace {

// An upright rectangle whose first side (bottom left to top left) lies flat: a picture turned by
// a quarter.
bool QuarterTurnedRect(std::span<const SDL_FPoint> q) {
  return q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
}

// An upright rectangle whose texture runs along its sides (x with u, y with v, either way round),
// as backgrounds and unturned pictures are. Where one reaches beyond the target it is drawn as a
// plain copy, which SDL clips on its own.
bool UprightCopy(std::span<const SDL_FPoint> q, std::span<const SDL_FPoint> uv) {
  if (q.size() != 4 || uv.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint &a = q[size_t(i)], &b = q[size_t((i + 1) % 4)];
    const SDL_FPoint &ua = uv[size_t(i)], &ub = uv[size_t((i + 1) % 4)];
    bool horizontal = a.y == b.y && ua.y == ub.y;
    bool vertical = a.x == b.x && ua.x == ub.x;
    if (!horizontal && !vertical) return false;
  }
  return q[0].x != q[2].x && q[0].y != q[2].y;
}

double Area(std::span<const SDL_FPoint> points) {
  double twice = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const SDL_FPoint &a = points[i], &b = points[(i + 1) % points.size()];
    twice += double(a.x) * double(b.y) - double(b.x) * double(a.y);
  }
  return std::abs(twice) / 2;
}

const CanvasPicture* PictureOf(SDL_Texture* texture) {
  return texture ? static_cast<const CanvasPicture*>(SDL_GetTextureUserData(texture)) : nullptr;
}

}  // namespace

void GeometryBatch::Copy(SDL_Texture* texture, std::span<const SDL_FPoint> q,
                         std::span<const SDL_FPoint> uv, SDL_Color color) {
  Flush();
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Opposite corners 0 and 2 give the rectangle and the texture cut-out.
  float x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
  float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
  const SDL_FPoint& left = q[0].x < q[2].x ? uv[0] : uv[2];
  const SDL_FPoint& right = q[0].x < q[2].x ? uv[2] : uv[0];
  const SDL_FPoint& top = q[0].y < q[2].y ? uv[0] : uv[2];
  const SDL_FPoint& bottom = q[0].y < q[2].y ? uv[2] : uv[0];
  int flip = SDL_FLIP_NONE;
  if (left.x > right.x) flip |= SDL_FLIP_HORIZONTAL;
  if (top.y > bottom.y) flip |= SDL_FLIP_VERTICAL;
  float u0 = std::min(left.x, right.x), u1 = std::max(left.x, right.x);
  float v0 = std::min(top.y, bottom.y), v1 = std::max(top.y, bottom.y);
  SDL_Rect src{int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))),
               int(std::lround((u1 - u0) * float(tw))), int(std::lround((v1 - v0) * float(th)))};
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (src.w <= 0 || src.h <= 0) return;
  if (countPixels_)
    covered_ += double(std::max(0.0f, std::min(x1, float(targetWidth_)) - std::max(x0, 0.0f))) *
                double(std::max(0.0f, std::min(y1, float(targetHeight_)) - std::max(y0, 0.0f)));
  if (canvas_) {
    if (const CanvasPicture* pic = PictureOf(texture))
      canvas_->Copy(*pic, src, dst, SDL_RendererFlip(flip), color);
    ++calls_;
    return;
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  // Geometry takes its colour from the vertices; leave the texture untinted for it.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  ++calls_;
}

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, SoftwareCanvas* canvas, bool countPixels)
    : renderer_(renderer), canvas_(canvas), countPixels_(countPixels) {
  // SDL's software renderer copies an upright picture with smooth scaling and its own blending,
  // faster than it fills two triangles (and not quite to the same pixels): it gets copies.
  SDL_RendererInfo info{};
  copyUpright_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
    SDL_QueryTexture(target, nullptr, nullptr, &targetWidth_, &targetHeight_);
  else
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
}

void GeometryBatch::Fan(SDL_Texture* texture, std::span<const SDL_FPoint> points,
                        std::span<const SDL_FPoint> uv, SDL_Color color) {
  if (points.size() < 3) return;
  const float w = float(targetWidth_), h = float(targetHeight_);
  bool outside = false;
  if (targetWidth_ > 0 && targetHeight_ > 0)
    for (const SDL_FPoint& p : points)
      outside = outside || p.x < 0 || p.y < 0 || p.x > w || p.y > h;
  if ((outside || copyUpright_) && texture && UprightCopy(points, uv))
    return Copy(texture, points, uv, color);
  if (!outside) return AddFan(texture, points, uv, color);
  // SDL 2.26's software renderer writes outside its target for triangles that reach far beyond
  // it, so every polygon is cut to the target first.
  std::vector<ClipCorner> poly;
  for (size_t i = 0; i < points.size(); ++i)
    poly.push_back({points[i], i < uv.size() ? uv[i] : SDL_FPoint{0, 0}});
  poly = ClipToBox(std::move(poly), {0, 0, w, h});
  if (poly.size() < 3) return;
  std::vector<SDL_FPoint> cp, cuv;
  for (const ClipCorner& c : poly) {
    cp.push_back(c.at);
    cuv.push_back(c.along);
  }
  AddFan(texture, cp, cuv, color);
}

void GeometryBatch::AddFan(SDL_Texture* texture, std::span<const SDL_FPoint> points,
                           std::span<const SDL_FPoint> uv, SDL_Color color) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  if (countPixels_) covered_ += Area(points);
  const int base = int(vertices_.size());
  for (size_t i = 0; i < points.size(); ++i)
    vertices_.push_back({points[i], color, i < uv.size() ? uv[i] : SDL_FPoint{0, 0}});
  // SDL 2.26's software renderer takes two triangles split as 0-1-2, 0-2-3 that cover an
  // upright rectangle for a (much faster) plain copy, flips included, but draws a picture turned
  // by a quarter unturned that way. Split along the other diagonal, it is drawn as geometry.
  if (points.size() == 4 && QuarterTurnedRect(points)) {
    for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + i);
    return;
  }
  for (int i = 1; i + 1 < int(points.size()); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void GeometryBatch::Flush() {
  if (!indices_.empty() && canvas_) {
    const CanvasPicture* pic = PictureOf(texture_);
    if (pic || !texture_) canvas_->Triangles(pic, vertices_, indices_);
    ++calls_;
  } else if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace gh::sdl
