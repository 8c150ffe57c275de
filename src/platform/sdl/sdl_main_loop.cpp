#include "platform/sdl/sdl_main_loop.h"

#include <cmath>

#include "engine/scene.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace gh::sdl {
namespace {

double Seconds() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlMainLoop::SdlMainLoop(SdlVideo& video, SdlRenderer& renderer, Scene& scene)
    : video_(video), renderer_(renderer), scene_(scene) {}

bool SdlMainLoop::PumpEvents() {
  const WindowGeometry geometry = video_.geometry();
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e))
    if (input_.Handle(e, scene_, geometry) == SdlInput::Outcome::kQuit) open = false;
  return open;
}

bool SdlMainLoop::Step(float seconds) {
  if (!PumpEvents()) return false;
  const bool redraw = input_.TakeRedraw();
  if (input_.paused()) {
    // Time stands still, but the window's contents must not go stale or black.
    if (redraw) Present();
    return true;
  }
  scene_.Frame(seconds);
  Present();
  return true;
}

void SdlMainLoop::Present() {
  renderer_.DrawFrame(scene_, video_.letterbox());
  SDL_RenderPresent(video_.renderer());
  ++presented_;
}

int64_t SdlMainLoop::Run(const MainLoopOptions& options) {
  int64_t frames = 0;
  double last = Seconds();
  while (options.maxFrames < 0 || frames < options.maxFrames) {
    const double now = Seconds();
    const float dt = Time::ClampRealFrame(float(now - last));
    last = now;
    if (!Step(dt)) break;
    if (input_.paused()) {
      // Asleep until something happens to the window; the clock keeps being read, so the time
      // spent paused is not handed to the first frame back.
      pacer_.Reset();
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    ++frames;
    const int vsyncHz = video_.vsync() ? video_.refreshRate() : 0;
    const double wait = pacer_.Wait(Seconds(), scene_.time().targetFrameRate, vsyncHz);
    if (wait > 0) SDL_Delay(Uint32(std::floor(wait * 1000.0)));
  }
  if (options.onQuit) options.onQuit();
  return frames;
}

}  // namespace gh::sdl
