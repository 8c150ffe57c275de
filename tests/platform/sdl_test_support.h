// What the SDL backend's tests share: drivers that need no display or sound card, and reading
// pixels back at canvas points.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math.h"
#include "platform/sdl/sdl_letterbox.h"
#include "platform/sdl/sdl_window.h"

namespace gh::sdl::testing {

// Before any SDL subsystem starts: no test may need a display or a sound card. The dummy video
// driver keeps windows in memory and loads no system graphics library.
inline void UseHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A window of that size with an OpenGL renderer on SDL's offscreen driver, which makes its
// context through EGL without any display; none (with the reason in `why`) where the machine
// cannot make one. The headless drivers are set again afterwards.
inline std::unique_ptr<SdlVideo> OpenOffscreenOpenGl(int w, int h, std::string* why) {
#ifdef __SANITIZE_ADDRESS__
  // The system's OpenGL driver leaves allocations behind at exit, which the leak checker would
  // report against the test.
  (void)w, (void)h;
  *why = "not in the sanitizer build: the system's OpenGL driver leaks at exit";
  return nullptr;
#endif
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  VideoOptions options;
  options.width = w;
  options.height = h;
  options.allowOffscreen = true;
  options.vsync = false;
  std::string error;
  auto video = SdlVideo::Open(options, &error);
  UseHeadlessDrivers();
  if (video && video->rendererName().rfind("opengl", 0) == 0) return video;
  *why = "no OpenGL renderer here: " + (video ? video->rendererName() : error);
  return nullptr;
}

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// A pixel of an RGBA32 surface; (0, 0) is the top-left corner.
inline Rgba PixelAt(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// The pixel showing a canvas point (1080 × 1920, y up) through the letterbox.
inline Rgba CanvasPixel(const SDL_Surface* s, Vec2 canvas) {
  Vec2 o = Letterbox::Fit(s->w, s->h).CanvasToOutput(canvas);
  return PixelAt(s, int(o.x), int(o.y));
}

inline bool Near(Rgba got, Rgba want, int tolerance = 6) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

inline std::string Describe(Rgba c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace gh::sdl::testing
