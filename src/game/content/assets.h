// The game's built assets by id: object templates, sprites and sound clips, made from the data
// file and the procedural kits at start-up. Records and scene values name them by these ids.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/prefab.h"
#include "engine/render/sprite.h"

namespace gh {

class Assets {
 public:
  // Null for an empty or unknown id: the game skips a missing optional asset.
  const Prefab* Template(const std::string& id) const;
  std::shared_ptr<const Sprite> SpriteFor(const std::string& id) const;
  std::shared_ptr<const AudioClip> Clip(const std::string& id) const;
  // The clip of ids[pick] (pick < ids.size()), as Clip(ids[pick]) finds it. A battle sound is
  // played on every hit from the same few lists, so each list's clips are found once and kept
  // by the list's place; the kept id is checked against ids[pick] before its clip is used.
  const std::shared_ptr<const AudioClip>& ClipIn(const std::vector<std::string>& ids,
                                                 size_t pick) const;

  void AddTemplate(const std::string& id, Prefab prefab);
  void AddSprite(const std::string& id, std::shared_ptr<const Sprite> sprite);
  void AddClip(const std::string& id, std::shared_ptr<const AudioClip> clip);

  size_t templateCount() const { return templates_.size(); }

 private:
  std::map<std::string, std::unique_ptr<Prefab>> templates_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;

  struct KeptClip {
    std::string id;
    std::shared_ptr<const AudioClip> clip;
    bool found = false;  // clip is what Clip(id) gave, null included
  };
  mutable std::unordered_map<const std::string*, std::vector<KeptClip>> kept_;
};

}  // namespace gh
