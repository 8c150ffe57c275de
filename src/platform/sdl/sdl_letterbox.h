// Where the 1080 × 1920 canvas sits in a window's pixels: scaled to fit whole, centred, with bars
// on the two sides that are too long. Canvas points have their origin at the bottom left and y
// up; output pixels have theirs at the top left and y down.
#pragma once

#include "engine/math.h"

namespace gh::sdl {

struct Letterbox {
  float x = 0, y = 0;  // the canvas's top-left corner, in output pixels
  float scale = 1;     // output pixels per canvas pixel
  int outputWidth = 0, outputHeight = 0;

  // Fits the canvas into an output of that many pixels.
  static Letterbox Fit(int outputWidth, int outputHeight);

  Vec2 CanvasToOutput(Vec2 canvas) const;
  Vec2 OutputToCanvas(Vec2 output) const;
  // The canvas's area in whole output pixels (for clipping and filling its background).
  struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  PixelRect CanvasPixels() const;
};

// A window's size in screen points and its renderer's output in pixels; they differ on HiDPI.
struct WindowGeometry {
  int windowWidth = 0, windowHeight = 0;
  int outputWidth = 0, outputHeight = 0;

  // Mouse positions come in points; the letterbox is laid out in pixels.
  Vec2 WindowToOutput(Vec2 point) const;
  // Touch positions come as fractions of the window.
  Vec2 TouchToOutput(Vec2 fraction) const;
  // The canvas point under a window point.
  Vec2 WindowToCanvas(Vec2 point) const;
};

}  // namespace gh::sdl
