#include "game/content/sprite_book.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/art/rasterizer.h"
#include "engine/parallel_jobs.h"
#include "engine/render/sprite.h"
#include "game/content/assets.h"

namespace gh::content {

void SpriteBook::Add(const std::string& id, Vec2 min, Vec2 max, DrawFn draw) {
  if (id.empty() || Has(id)) return;
  arts_.emplace(id, SpriteArt{min, max, std::move(draw)});
}

const SpriteArt* SpriteBook::Find(const std::string& id) const {
  auto it = arts_.find(id);
  return it == arts_.end() ? nullptr : &it->second;
}

art::ShapeSprite Compose(const SpriteArt& art) {
  art::ShapeSprite sprite;
  sprite.width = std::max(1, int(std::ceil(art.max.x - art.min.x)));
  sprite.height = std::max(1, int(std::ceil(art.max.y - art.min.y)));
  // Design y points up from the pivot; the canvas's y points down from its top edge.
  Pen pen(sprite.shapes, Affine{1, 0, 0, -1, -art.min.x, art.max.y});
  art.draw(pen);
  return sprite;
}

namespace {

struct Job {
  const std::string* id;
  const SpriteArt* art;
  art::Image image;
};

void RasteriseAll(std::vector<Job>& jobs, float pixelScale) {
  RunJobs(jobs.size(), [&jobs, pixelScale](size_t i) {
    try {
      jobs[i].image = art::Rasterize(Compose(*jobs[i].art), pixelScale);
    } catch (const std::exception& e) {
      throw std::runtime_error("sprite \"" + *jobs[i].id + "\": " + e.what());
    }
  });
}

}  // namespace

void SpriteBook::Publish(float pixelScale, Assets& assets, ContentTextures& textures) const {
  if (!(pixelScale > 0) || !std::isfinite(pixelScale))
    throw std::runtime_error("pixel scale must be a positive number");
  std::vector<Job> jobs;
  jobs.reserve(arts_.size());
  for (const auto& [id, art] : arts_) jobs.push_back({&id, &art, {}});
  RasteriseAll(jobs, pixelScale);

  for (Job& job : jobs) {
    const SpriteArt& art = *job.art;
    const Vec2 size(float(job.image.w), float(job.image.h));
    // The pivot is the design origin, measured from the image's bottom-left corner.
    Vec2 pivot(size.x > 0 ? -art.min.x * pixelScale / size.x : 0.5f,
               size.y > 0 ? (size.y - art.max.y * pixelScale) / size.y : 0.5f);
    auto sprite =
        std::make_shared<Sprite>(Sprite::Whole(*job.id, *job.id, size, 100.0f * pixelScale, pivot));
    assets.AddSprite(*job.id, std::move(sprite));
    textures[*job.id] = std::move(job.image);
  }
}

}  // namespace gh::content
