/*
 * Fit works out one scale and offset, and the conversions both ways use them, so drawing and taps
 * agree on where a canvas point lies.
 */
#include "platform/sdl/sdl_letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace gh::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  Letterbox b;
  b.outputWidth = std::max(outputWidth, 0);
  b.outputHeight = std::max(outputHeight, 0);
  // The tighter side decides the scale: an output of 1920 × 1080 gives min(1.78, 0.5625), so the
  // canvas is 607.5 pixels wide and x is 656.25.
  b.scale = std::min(float(b.outputWidth) / kCanvasWidth, float(b.outputHeight) / kCanvasHeight);
  b.x = (float(b.outputWidth) - kCanvasWidth * b.scale) * 0.5f;
  b.y = (float(b.outputHeight) - kCanvasHeight * b.scale) * 0.5f;
  return b;
}

Vec2 Letterbox::CanvasToOutput(Vec2 c) const {
  return {x + c.x * scale, y + (kCanvasHeight - c.y) * scale};
}

Vec2 Letterbox::OutputToCanvas(Vec2 o) const {
  // A window shrunk to nothing has no canvas; any point maps to its corner.
  if (!(scale > 0)) return {0, 0};
  return {(o.x - x) / scale, kCanvasHeight - (o.y - y) / scale};
}

// The edges are rounded, not the size: 656.25 and 1263.75 become 656 and 1264, a width of 608.
Letterbox::PixelRect Letterbox::CanvasPixels() const {
  int x0 = int(std::lround(x)), y0 = int(std::lround(y));
  int x1 = int(std::lround(x + kCanvasWidth * scale));
  int y1 = int(std::lround(y + kCanvasHeight * scale));
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 WindowGeometry::WindowToOutput(Vec2 p) const {
  // A window without a size leaves the point unscaled instead of dividing by zero.
  float sx = windowWidth > 0 ? float(outputWidth) / float(windowWidth) : 1.0f;
  float sy = windowHeight > 0 ? float(outputHeight) / float(windowHeight) : 1.0f;
  return {p.x * sx, p.y * sy};
}

Vec2 WindowGeometry::TouchToOutput(Vec2 f) const {
  return {f.x * float(outputWidth), f.y * float(outputHeight)};
}

Vec2 WindowGeometry::WindowToCanvas(Vec2 p) const {
  return Letterbox::Fit(outputWidth, outputHeight).OutputToCanvas(WindowToOutput(p));
}

}  // namespace gh::sdl
