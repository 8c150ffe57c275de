// The world's drawables for one frame, in draw order (back to front), so the backend only has to
// rasterise them: project each item's quad through its matrix and the camera.
//
// Sort key, compared level by level: (sorting-layer index, sorting order, creation serial). A
// drawable outside any sorting group has one level, its own. Under a sorting group the first
// level is the group's and the drawable's own comes next, so it sorts only among the group's
// members; nested groups add a level each. Particles of one emitter share its key and keep their
// order.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/rect.h"
#include "engine/render/sorting_layers.h"

namespace gh {

class Scene;
struct Sprite;
class TextMesh;

struct SortLevel {
  int layer = 0;  // index in the sorting layers
  int order = 0;
  uint64_t serial = 0;  // object creation order breaks ties
  auto operator<=>(const SortLevel&) const = default;
};

struct SortKey {
  // The drawable's own level and up to three sorting groups above it; groups nested deeper than
  // that sort by their outer three.
  static constexpr int kMaxLevels = 4;
  std::array<SortLevel, kMaxLevels> levels{};
  int depth = 0;  // levels used, outermost group first, the drawable's own last

  void Push(SortLevel l) {
    if (depth < kMaxLevels) levels[size_t(depth++)] = l;
  }
  // Where the whole item sorts among the others: the outermost level.
  const SortLevel& outer() const { return levels[0]; }
  std::strong_ordering operator<=>(const SortKey& o) const {
    for (int i = 0; i < depth && i < o.depth; ++i)
      if (auto c = levels[size_t(i)] <=> o.levels[size_t(i)]; c != 0) return c;
    return depth <=> o.depth;
  }
  bool operator==(const SortKey& o) const { return (*this <=> o) == 0; }
};

struct DrawItem {
  enum class Kind { kSprite, kText, kParticle };
  Kind kind = Kind::kSprite;
  // Local units → world, the full chain of translations, rotations and scales (mirrors by a
  // negative scale or a half turn about y included, sprite flips folded in).
  Mat4 world;
  // The quad in local units: a sprite's bounds around its pivot; a particle's unit square.
  // Texts have none, their layout is the backend's.
  Rect local;
  Color color;
  // The picture; none for a particle drawn as a plain dot and for texts. Valid until the scene
  // changes, like `text`.
  const Sprite* sprite = nullptr;
  const TextMesh* text = nullptr;
  bool mirrored = false;  // the matrix turns the picture over (odd number of mirrors)
  bool isStatic = false;  // a sprite whose renderer says it never moves or changes
  SortKey key;
};

using DrawList = std::vector<DrawItem>;

// Every visible sprite, world text and particle of the scene: active object, renderer enabled,
// something to show and not fully transparent.
DrawList CollectSprites(const Scene& scene,
                        const SortingLayers& layers = SortingLayers::Defaults());

}  // namespace gh
