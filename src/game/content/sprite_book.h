// Every procedural sprite of the game by id: how to draw it (in design units around its pivot)
// until it is rasterised once at start-up into an image for the backend and a sprite for the
// renderers.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/art/shape_sprite.h"
#include "game/content/content_textures.h"
#include "game/content/pen.h"

namespace gh {
class Assets;
}

namespace gh::content {

using DrawFn = std::function<void(Pen&)>;

// A drawing and the box it fills, in design units (100 per world unit, y up) around the pivot.
struct SpriteArt {
  Vec2 min, max;
  DrawFn draw;
};

class SpriteBook {
 public:
  bool Has(const std::string& id) const { return arts_.count(id) > 0; }
  // The first drawing under an id stays: several records may name one sprite.
  void Add(const std::string& id, Vec2 min, Vec2 max, DrawFn draw);
  const SpriteArt* Find(const std::string& id) const;
  size_t size() const { return arts_.size(); }

  // Rasterises every sprite at `pixelScale` image pixels per design unit, spread over the
  // machine's cores, then hands each image to `textures` and each sprite to `assets`, both under
  // the sprite's id. Throws std::runtime_error naming the sprite if a drawing cannot be drawn.
  void Publish(float pixelScale, Assets& assets, ContentTextures& textures) const;

 private:
  std::map<std::string, SpriteArt> arts_;
};

// The shapes of one drawing on a canvas that just holds its box, as the rasteriser takes them.
art::ShapeSprite Compose(const SpriteArt& art);

}  // namespace gh::content
