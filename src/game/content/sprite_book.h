// Every procedural sprite of the game by id: how to draw it (in design units around its pivot)
// until it is rasterised into an image for the backend, and the sprite the renderers take. A
// drawing may belong to ages of the game, so that the art of the ages not in play can wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/art/shape_sprite.h"
#include "game/content/content_textures.h"
#include "game/content/pen.h"

namespace gh {
class Assets;
}

namespace gh::content {

using DrawFn = std::function<void(Pen&)>;

// Two bits per age index, one for what the age shows on the player's side (its base), one for
// what it shows on the enemy's (its base, and the map, which is the enemy age's); no bit: art
// for every age (so is the art of an age past the 16th).
using AgeMask = uint32_t;
inline constexpr AgeMask kEveryAge = 0;
inline constexpr AgeMask kAllAges = ~AgeMask(0);
inline constexpr int kMaskedAges = 16;
inline constexpr AgeMask PlayerAgeBit(int age) {
  return age >= 0 && age < kMaskedAges ? AgeMask(1) << age : 0;
}
inline constexpr AgeMask EnemyAgeBit(int age) {
  return PlayerAgeBit(age) << kMaskedAges;
}
// Either side's.
inline constexpr AgeMask AgeBit(int age) {
  return PlayerAgeBit(age) | EnemyAgeBit(age);
}

// A drawing and the box it fills, in design units (100 per world unit, y up) around the pivot.
struct SpriteArt {
  Vec2 min, max;
  DrawFn draw;
  AgeMask ages = kEveryAge;  // the ages that show it
};

class SpriteBook {
 public:
  bool Has(const std::string& id) const { return arts_.count(id) > 0; }
  // The first drawing under an id stays: several records may name one sprite. It belongs to the
  // ages of every Add under its id, made while ForAges() said so.
  void Add(const std::string& id, Vec2 min, Vec2 max, DrawFn draw);
  // The ages the drawings added from now on belong to (kEveryAge: to all).
  void ForAges(AgeMask ages) { addingFor_ = ages; }
  const SpriteArt* Find(const std::string& id) const;
  size_t size() const { return arts_.size(); }

  // Hands every sprite to `assets` under its id, for images of `pixelScale` image pixels per
  // design unit. Rasterises now, spread over the machine's cores, the drawings for every age and
  // those of an age in `ages`, into `textures` under the same ids; the others wait for Draw().
  // Throws std::runtime_error naming the sprite if a drawing cannot be drawn.
  void Publish(float pixelScale, Assets& assets, ContentTextures& textures,
               AgeMask ages = kAllAges) const;
  // Hands every sprite to `assets` as Publish does, drawing none: every drawing waits for Draw().
  void PublishSprites(float pixelScale, Assets& assets) const;
  // Rasterises the drawings under `ids` into `textures`, spread over the cores; throws as
  // Publish does. Ids without a drawing are left out. With a `budget`, drawings whose working
  // memory would together pass that many bytes are drawn one after another (a large one alone),
  // for a game already at its full size; the pixels are the same.
  void Draw(const std::vector<std::string>& ids, float pixelScale, ContentTextures& textures,
            size_t budget = 0) const;
  // The ids of the drawings that belong to an age in `ages` (not those for every age).
  std::vector<std::string> IdsOfAges(AgeMask ages) const;
  // The ids of the drawings that belong to ages, none of them in `ages`.
  std::vector<std::string> IdsApartFrom(AgeMask ages) const;

 private:
  std::map<std::string, SpriteArt> arts_;
  AgeMask addingFor_ = kEveryAge;
};

// The shapes of one drawing on a canvas that just holds its box, as the rasteriser takes them.
art::ShapeSprite Compose(const SpriteArt& art);

}  // namespace gh::content
