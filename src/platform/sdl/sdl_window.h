// The game's window and its renderer: portrait, resizable, drawn at the screen's own pixel
// density so a HiDPI screen stays sharp.
//
// SDL quietly falls back to its offscreen driver when no display opens; a game running where
// nobody can see it is worse than a clear refusal, so the offscreen and dummy drivers are taken
// only when the caller asks for them (tests, screenshots).
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_letterbox.h"

namespace gh::sdl {

struct VideoOptions {
  int width = 540;  // window size in screen points
  int height = 960;
  std::string title = "Gravelhorn";
  bool allowOffscreen = false;  // accept the offscreen and dummy drivers
  bool vsync = true;
  bool softwareRenderer = false;  // skip the accelerated renderers (pixel-exact tests)
};

class SdlVideo {
 public:
  // Null with `error` filled when no window can be shown: no display, a refused driver, or no
  // renderer at all.
  static std::unique_ptr<SdlVideo> Open(const VideoOptions& options, std::string* error);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const std::string& driver() const { return driver_; }
  const std::string& rendererName() const { return rendererName_; }
  // Presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }
  // The display's refresh rate in Hz; 0 when it is not known.
  int refreshRate() const;

  // The window in screen points and the renderer's output in pixels, as they are now.
  WindowGeometry geometry() const;
  Letterbox letterbox() const;

 private:
  SdlVideo() = default;
  bool CreateRenderer(const VideoOptions& options, std::string* error);

  // Released bottom up: the renderer, its window, then the video system they belong to.
  std::unique_ptr<Subsystem> video_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::string driver_;
  std::string rendererName_;
  bool vsync_ = false;
};

// Whether SDL's video driver of that name draws nowhere a person can see.
bool IsInvisibleVideoDriver(const std::string& driver);

}  // namespace gh::sdl
