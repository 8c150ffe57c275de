#include "platform/sdl/sdl_geometry_batch.h"

namespace gh::sdl {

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
