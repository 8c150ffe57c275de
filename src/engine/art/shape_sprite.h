// A procedural sprite: a canvas and the shapes painted on it in order, later ones over earlier
// ones (source-over).
#pragma once

#include <string>
#include <vector>

#include "engine/art/shape.h"

namespace gh::art {

struct ShapeSprite {
  int width = 0, height = 0;  // canvas size in canvas units (pixels at pixel scale 1)
  std::vector<Shape> shapes;
};

// The largest image side Rasterize makes, so a slip in a size cannot ask for gigabytes.
inline constexpr int kMaxImageSide = 4096;

// Empty when the sprite can be drawn at `pixelScale`; otherwise what is wrong with it, naming
// the shape by its index. Every number must be finite and within a million canvas units. Degenerate
// but well-formed shapes (a polygon of two points, a circle of radius 0) are allowed and simply
// cover nothing.
std::string Validate(const ShapeSprite& sprite, float pixelScale = 1.0f);

}  // namespace gh::art
