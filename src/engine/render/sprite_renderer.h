// Draws a sprite at its object's transform, tinted by `color` (alpha included).
#pragma once

#include <memory>

#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace gh {

class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> s, Color c = Color::White())
      : sprite(std::move(s)), color(c) {}

  std::shared_ptr<const Sprite> sprite;  // none: nothing is drawn
  Color color = Color::White();
  // Mirror the picture about the object's origin, without touching the transform.
  bool flipX = false;
  bool flipY = false;
  // Neither moves nor changes while it is shown (a map's scenery): the backend may keep it in a
  // picture of the still background, drawn once.
  bool isStatic = false;
};

}  // namespace gh
