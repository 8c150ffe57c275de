// The pictures held back at start-up, the art of the ages not in play: each waits as a drawing
// until a renderer first asks for it, and then goes into the same map of images as the others,
// together with the rest of its age in play, so that a new age costs one pause, not one per
// picture. When the ages in play change (an evolution, a won battle), the images of the pictures
// that no age in play shows are let go again, and drawn anew should they be asked for.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "game/content/content_textures.h"
#include "game/content/sprite_book.h"

namespace gh::content {

class ArtOnDemand {
 public:
  // `textures` holds the images made so far and must outlive this. `inPlay`: the ages whose art
  // is in play (see SetAgesInPlay); every age counts until told otherwise.
  ArtOnDemand(std::unique_ptr<const SpriteBook> book, float pixelScale, ContentTextures& textures,
              AgeMask inPlay = kAllAges);

  // The image under `key`, made now if it waited; null when no picture has that key, its
  // drawing fails (logged once), or it was made and has since been taken out of `textures`
  // (once uploaded, say): a picture is drawn once while its age stays in play. A picture of an
  // age in play brings the rest of that age's art in play with it; one of no age in play (the
  // next age's icon on the evolution panel) comes alone.
  const art::Image* Image(const std::string& key);

  // The ages in play now. Where they changed, every picture drawn so far that belongs to no age
  // in play is let go: its image leaves `textures` (used or not), its key is kept for TakeLetGo(),
  // and it is drawn again on its next request.
  void SetAgesInPlay(AgeMask inPlay);
  // The keys let go since the last call, for a renderer to let their textures go as well.
  std::vector<std::string> TakeLetGo();

 private:
  std::unique_ptr<const SpriteBook> book_;
  float pixelScale_;
  ContentTextures& textures_;
  std::set<std::string> drawn_;  // made into `textures`, there still or not
  std::set<std::string> failed_;
  AgeMask inPlay_;
  std::set<std::string> letGo_;
};

}  // namespace gh::content
