#include "platform/sdl/sdl_geometry_batch.h"

namespace gh::sdl {
namespace {

// An upright rectangle whose first side (bottom left to top left) lies flat: a picture turned by
// a quarter.
bool QuarterTurnedRect(std::span<const SDL_FPoint> q) {
  return q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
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
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace gh::sdl
