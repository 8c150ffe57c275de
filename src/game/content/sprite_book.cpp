#include "game/content/sprite_book.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/art/rasterizer.h"
#include "engine/parallel_jobs.h"
#include "engine/render/sprite.h"
#include "game/content/assets.h"

namespace gh::content {

void SpriteBook::Add(const std::string& id, Vec2 min, Vec2 max, DrawFn draw) {
  if (id.empty()) return;
  if (auto it = arts_.find(id); it != arts_.end()) {
    // Shown in every age once anything adds it for every age.
    if (it->second.ages != kEveryAge)
      it->second.ages = addingFor_ ? it->second.ages | addingFor_ : kEveryAge;
    return;
  }
  arts_.emplace(id, SpriteArt{min, max, std::move(draw), addingFor_});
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

// The image Rasterize makes of Compose(art): known from the box alone, before any drawing.
Vec2 ImageSize(const SpriteArt& art, float pixelScale) {
  const int width = std::max(1, int(std::ceil(art.max.x - art.min.x)));
  const int height = std::max(1, int(std::ceil(art.max.y - art.min.y)));
  return {float(art::ImageSide(width, pixelScale)), float(art::ImageSide(height, pixelScale))};
}

struct Job {
  const std::string* id;
  const SpriteArt* art;
  art::Image image;
};

// The rasteriser's working canvas for the art (a band of rows, four floats a pixel) and the
// image it ends in.
size_t DrawingBytes(const SpriteArt& art, float pixelScale) {
  const Vec2 size = ImageSize(art, pixelScale);
  const size_t w = size_t(size.x), h = size_t(size.y);
  const size_t rows = std::min(h, std::max<size_t>(1, size_t(art::kRasterBandPixels) / w));
  return w * rows * 16 + w * h * 4;
}

// Drawings whose canvases would together pass `budget` bytes wait for each other (one alone
// always goes ahead); 0: no limit.
void RasteriseAll(std::vector<Job>& jobs, float pixelScale, size_t budget) {
  std::mutex mutex;
  std::condition_variable freed;
  size_t inUse = 0;
  RunJobs(jobs.size(), [&](size_t i) {
    const size_t bytes = budget ? DrawingBytes(*jobs[i].art, pixelScale) : 0;
    if (budget) {
      std::unique_lock lock(mutex);
      freed.wait(lock, [&] { return inUse == 0 || inUse + bytes <= budget; });
      inUse += bytes;
    }
    struct Release {
      std::mutex& mutex;
      std::condition_variable& freed;
      size_t& inUse;
      size_t bytes;
      ~Release() {
        if (!bytes) return;
        {
          std::lock_guard lock(mutex);
          inUse -= bytes;
        }
        freed.notify_all();
      }
    } release{mutex, freed, inUse, bytes};
    try {
      jobs[i].image = art::Rasterize(Compose(*jobs[i].art), pixelScale);
    } catch (const std::exception& e) {
      throw std::runtime_error("sprite \"" + *jobs[i].id + "\": " + e.what());
    }
  });
}

}  // namespace

void SpriteBook::Publish(float pixelScale, Assets& assets, ContentTextures& textures,
                         AgeMask ages) const {
  PublishSprites(pixelScale, assets);
  std::vector<std::string> now;
  for (const auto& [id, art] : arts_)
    if (art.ages == kEveryAge || (art.ages & ages)) now.push_back(id);
  Draw(now, pixelScale, textures);
}

void SpriteBook::PublishSprites(float pixelScale, Assets& assets) const {
  if (!(pixelScale > 0) || !std::isfinite(pixelScale))
    throw std::runtime_error("pixel scale must be a positive number");
  for (const auto& [id, art] : arts_) {
    const Vec2 size = ImageSize(art, pixelScale);
    // The pivot is the design origin, measured from the image's bottom-left corner.
    Vec2 pivot(-art.min.x * pixelScale / size.x, (size.y - art.max.y * pixelScale) / size.y);
    assets.AddSprite(
        id, std::make_shared<Sprite>(Sprite::Whole(id, id, size, 100.0f * pixelScale, pivot)));
  }
}

void SpriteBook::Draw(const std::vector<std::string>& ids, float pixelScale,
                      ContentTextures& textures, size_t budget) const {
  std::vector<Job> jobs;
  jobs.reserve(ids.size());
  for (const std::string& id : ids)
    if (auto it = arts_.find(id); it != arts_.end()) jobs.push_back({&it->first, &it->second, {}});
  RasteriseAll(jobs, pixelScale, budget);
  for (Job& job : jobs) textures[*job.id] = std::move(job.image);
}

std::vector<std::string> SpriteBook::IdsOfAges(AgeMask ages) const {
  std::vector<std::string> ids;
  for (const auto& [id, art] : arts_)
    if (art.ages & ages) ids.push_back(id);
  return ids;
}

std::vector<std::string> SpriteBook::IdsApartFrom(AgeMask ages) const {
  std::vector<std::string> ids;
  for (const auto& [id, art] : arts_)
    if (art.ages != kEveryAge && !(art.ages & ages)) ids.push_back(id);
  return ids;
}

}  // namespace gh::content
