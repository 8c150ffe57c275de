/*
 * Finds templates, sprites and clips by id and gives null for an unknown one; templates are owned
 * here, while sprites and clips are shared with the caller. ClipIn() adds a second table, keyed by
 * a list's address, which has to be emptied whenever a clip is added.
 */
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

const std::shared_ptr<const AudioClip>& Assets::ClipIn(const std::vector<std::string>& ids,
                                                       size_t pick) const {
  std::vector<KeptClip>& row = kept_[ids.data()];
  if (pick >= row.size()) row.resize(ids.size());
  KeptClip& kept = row[pick];
  // The list may have been rebuilt in the same place since; the id decides the clip.
  if (!kept.found || kept.id != ids[pick]) {
    kept.id = ids[pick];
    kept.clip = Clip(kept.id);
    kept.found = true;
  }
  return kept.clip;
}

void Assets::AddTemplate(const std::string& id, Prefab prefab) {
  // Adding under an id already held destroys the earlier prefab, and pointers Template() gave out
  // for it end there.
  templates_[id] = std::make_unique<Prefab>(std::move(prefab));
}

void Assets::AddSprite(const std::string& id, std::shared_ptr<const Sprite> sprite) {
  sprites_[id] = std::move(sprite);
}

void Assets::AddClip(const std::string& id, std::shared_ptr<const AudioClip> clip) {
  clips_[id] = std::move(clip);
  // A kept null or an older clip would otherwise still be returned; references from ClipIn() end
  // here too.
  kept_.clear();
}

}  // namespace gh
