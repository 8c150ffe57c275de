// The pictures held back at start-up, the art of the ages not in play: each waits as a drawing
// until a renderer first asks for it, and then goes into the same map of images as the others,
// together with the rest of its age, so that a new age costs one pause, not one per picture.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/art/image.h"
#include "game/content/content_textures.h"
#include "game/content/sprite_book.h"

namespace gh::content {

class ArtOnDemand {
 public:
  // `textures` holds the images made so far and must outlive this.
  ArtOnDemand(std::unique_ptr<const SpriteBook> book, float pixelScale, ContentTextures& textures);

  // The image under `key`, made now if it waited; null when no picture has that key, its
  // drawing fails (logged once), or it was made and has since been taken out of `textures`
  // (once uploaded, say): a picture is drawn once.
  const art::Image* Image(const std::string& key);

 private:
  std::unique_ptr<const SpriteBook> book_;
  float pixelScale_;
  ContentTextures& textures_;
  std::set<std::string> drawn_;  // made into `textures`, there still or not
  std::set<std::string> failed_;
};

}  // namespace gh::content
