#include "game/content/assets.h"

namespace gh {

const Prefab* Assets::Template(const std::string& id) const {
  auto it = templates_.find(id);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const Sprite> Assets::SpriteFor(const std::string& id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> Assets::Clip(const std::string& id) const {
  auto it = clips_.find(id);
  return it == clips_.end() ? nullptr : it->second;
}

void Assets::AddTemplate(const std::string& id, Prefab prefab) {
  templates_[id] = std::make_unique<Prefab>(std::move(prefab));
}

void Assets::AddSprite(const std::string& id, std::shared_ptr<const Sprite> sprite) {
  sprites_[id] = std::move(sprite);
}

void Assets::AddClip(const std::string& id, std::shared_ptr<const AudioClip> clip) {
  clips_[id] = std::move(clip);
}

}  // namespace gh
