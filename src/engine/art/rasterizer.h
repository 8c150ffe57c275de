// Draws a procedural sprite into an anti-aliased image, once, at start-up.
#pragma once

#include "engine/art/image.h"
#include "engine/art/shape_sprite.h"

namespace gh::art {

// The image is ceil(width * pixelScale) x ceil(height * pixelScale) pixels, so a sprite drawn at
// the canvas's pixel density (2 on a HiDPI screen) stays sharp. Shapes are composited
// source-over in premultiplied floats and the result is stored with straight alpha.
// Throws std::invalid_argument with Validate's message when the sprite cannot be drawn.
Image Rasterize(const ShapeSprite& sprite, float pixelScale = 1.0f);
// The side in pixels of the image Rasterize makes of a sprite side of `designSide`.
int ImageSide(int designSide, float pixelScale);

}  // namespace gh::art
