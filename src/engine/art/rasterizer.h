// Draws a procedural sprite into an anti-aliased image.
#pragma once

#include "engine/art/image.h"
#include "engine/art/shape_sprite.h"

namespace gh::art {

inline constexpr int kRasterBandPixels = 1 << 17;

// The image is ceil(width * pixelScale) x ceil(height * pixelScale) pixels, so a sprite drawn at
// the canvas's pixel density (2 on a HiDPI screen) stays sharp. Shapes are composited
// source-over in premultiplied floats and the result is stored with straight alpha.
// Throws std::invalid_argument with Validate's message when the sprite cannot be drawn.
// A large image is drawn a band of about `bandPixels` pixels' rows at a time: every row is
// worked out on its own, so the pixels are the same for any band, and the working canvas (four
// floats a pixel) stays small.
Image Rasterize(const ShapeSprite& sprite, float pixelScale = 1.0f,
                int bandPixels = kRasterBandPixels);
// The side in pixels of the image Rasterize makes of a sprite side of `designSide`.
int ImageSide(int designSide, float pixelScale);

}  // namespace gh::art
