/*
 * Opens the window in steps that build on each other: check the size, start SDL's video system,
 * refuse an unwanted invisible driver, create the window, then its renderer. If a step fails, Open
 * returns null, with the reason in `error` if the caller passed one, and the half-built object
 * releases what it had opened. The geometry methods ask SDL on each call, so they follow a resize.
 */
#include "platform/sdl/sdl_window.h"

namespace gh::sdl {
namespace {

void Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
}

}  // namespace

bool IsInvisibleVideoDriver(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy";
}

std::unique_ptr<SdlVideo> SdlVideo::Open(const VideoOptions& options, std::string* error) {
  if (options.width < 1 || options.height < 1) {
    Fail(error, "window size " + std::to_string(options.width) + " x " +
                    std::to_string(options.height) + " is not a size");
    return nullptr;
  }
  // The constructor is private, so make_unique could not reach it.
  std::unique_ptr<SdlVideo> v(new SdlVideo);
  v->video_ = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  if (!v->video_->ok()) {
    Fail(error, std::string("no display: the video system did not start (") + SDL_GetError() + ")");
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null when no driver is active, and a std::string must not be built from null.
  v->driver_ = driver ? driver : "";
  if (IsInvisibleVideoDriver(v->driver_) && !options.allowOffscreen) {
    Fail(error, "no display: no window can be shown here (SDL's video driver would be \"" +
                    v->driver_ + "\"); set DISPLAY or WAYLAND_DISPLAY, or use gravelhorn_sim");
    return nullptr;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  v->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
  if (!v->window_) {
    Fail(error, std::string("no display: the window did not open (") + SDL_GetError() + ")");
    return nullptr;
  }
  // Small enough to tuck away, large enough that the canvas never scales to nothing.
  SDL_SetWindowMinimumSize(v->window_.get(), 135, 240);
  if (!v->CreateRenderer(options, error)) return nullptr;
  return v;
}

bool SdlVideo::CreateRenderer(const VideoOptions& options, std::string* error) {
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.softwareRenderer)
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  // This also catches a failed accelerated attempt, so leaving softwareRenderer false is a
  // preference and can still end in software.
  if (!renderer_)
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
  if (!renderer_) {
    Fail(error, std::string("no renderer for the window (") + SDL_GetError() + ")");
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    rendererName_ = info.name ? info.name : "";
    // Vsync was only a request, so the flag is read back from the renderer. If the info cannot be
    // read, vsync_ stays false and the name empty, and the renderer is still used.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  return true;
}

int SdlVideo::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_.get(), &mode) != 0) return 0;
  return mode.refresh_rate;
}

WindowGeometry SdlVideo::geometry() const {
  WindowGeometry g;
  SDL_GetWindowSize(window_.get(), &g.windowWidth, &g.windowHeight);
  // Without an output size, one pixel per screen point is assumed.
  if (SDL_GetRendererOutputSize(renderer_.get(), &g.outputWidth, &g.outputHeight) != 0) {
    g.outputWidth = g.windowWidth;
    g.outputHeight = g.windowHeight;
  }
  return g;
}

// Fitted to output pixels, not screen points: a 540 x 960 window at double density is fitted as
// 1080 x 1920.
Letterbox SdlVideo::letterbox() const {
  const WindowGeometry g = geometry();
  return Letterbox::Fit(g.outputWidth, g.outputHeight);
}

}  // namespace gh::sdl
