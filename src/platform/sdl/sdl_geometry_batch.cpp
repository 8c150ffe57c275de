#include "platform/sdl/sdl_geometry_batch.h"

namespace gh::sdl {
namespace {

bool Convex(std::span<const SDL_FPoint> q) {
  int sign = 0;
  for (size_t i = 0; i < q.size(); ++i) {
    const SDL_FPoint a = q[i], b = q[(i + 1) % q.size()], c = q[(i + 2) % q.size()];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

}  // namespace

void GeometryBatch::Fan(SDL_Texture* texture, std::span<const SDL_FPoint> points,
                        std::span<const SDL_FPoint> uv, SDL_Color color) {
  if (points.size() < 3) return;
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  const int base = int(vertices_.size());
  for (size_t i = 0; i < points.size(); ++i)
    vertices_.push_back({points[i], color, i < uv.size() ? uv[i] : SDL_FPoint{0, 0}});
  // SDL 2.26's software renderer takes two triangles split as 0-1-2, 0-2-3 that cover an
  // upright rectangle for a plain copy, and so draws a picture turned by a quarter unturned. A
  // convex quad split along its other diagonal is the same quad, and is drawn as geometry.
  if (points.size() == 4 && Convex(points)) {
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
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace gh::sdl
