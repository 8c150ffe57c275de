// A sprite: a named cut-out of a texture, shared by every renderer and image that shows it.
// The pixels belong to the backend, which receives them from the procedural art under the
// texture's name; the engine only needs the geometry.
#pragma once

#include <string>
#include <utility>

#include "engine/math.h"
#include "engine/render/rect.h"

namespace gh {

struct Sprite {
  std::string name;
  std::string texture;  // the backend's key for the pixels
  Vec2 textureSize;     // the whole texture, in pixels
  Rect textureRect;     // the cut-out, in texture pixels counted from the bottom-left corner
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};  // in the cut-out, 0..1 from its bottom left

  // A sprite that is a whole texture of its own.
  static Sprite Whole(std::string name, std::string texture, Vec2 pixelSize,
                      float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f}) {
    Sprite s;
    s.name = std::move(name);
    s.texture = std::move(texture);
    s.textureSize = pixelSize;
    s.textureRect = {0, 0, pixelSize.x, pixelSize.y};
    s.pixelsPerUnit = pixelsPerUnit;
    s.pivot = pivot;
    return s;
  }

  Vec2 pixelSize() const { return textureRect.size(); }
  // The cut-out in the sprite's own world units, the pivot at the origin.
  Rect LocalBounds() const {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    Vec2 s = pixelSize() * (1.0f / ppu);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
  // The cut-out as a fraction of the texture, for texture coordinates with v up (0 at the
  // texture's bottom row: flip it for a backend whose rows run top to bottom).
  Rect UvRect() const {
    if (!(textureSize.x > 0) || !(textureSize.y > 0)) return {0, 0, 1, 1};
    return {textureRect.x / textureSize.x, textureRect.y / textureSize.y,
            textureRect.width / textureSize.x, textureRect.height / textureSize.y};
  }
};

}  // namespace gh
