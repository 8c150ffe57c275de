// Area coverage of a polygon over a block of pixels: 16 sub-scanlines per pixel row, each span
// measured exactly along x, with either fill rule. Used where no distance function exists.
#pragma once

#include <vector>

#include "engine/art/shape.h"
#include "engine/math.h"

namespace gh::art {

// Pixels [x0, x1) x [y0, y1) of the image.
struct PixelBlock {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// `points` are in pixel units. Returns one coverage in [0, 1] per pixel of `block`, row by row.
std::vector<float> PolygonCoverage(const std::vector<Vec2>& points, FillRule rule,
                                   PixelBlock block);

}  // namespace gh::art
