// The game's loop: read the window's events, measure the real time the frame took, cap it the
// way the game expects, run the scene's frame, draw it and present it, and hold the target
// frame rate. Closing the window ends it after the quit callback (which flushes what must be
// kept). While the application is paused (minimised) no frames run, but a window uncovered or
// resized meanwhile is drawn again with the frame it last showed.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/sdl/sdl_frame_pacer.h"
#include "platform/sdl/sdl_input.h"

namespace gh {
class Scene;
}

namespace gh::sdl {

class SdlVideo;
class SdlRenderer;

struct MainLoopOptions {
  std::function<void()> onQuit;  // runs once, when the loop ends
  int64_t maxFrames = -1;        // stop after that many frames (tests); -1: until closed
};

class SdlMainLoop {
 public:
  SdlMainLoop(SdlVideo& video, SdlRenderer& renderer, Scene& scene);

  // Runs until the window is closed or maxFrames have run; returns the frames run.
  int64_t Run(const MainLoopOptions& options = {});
  // Handles the pending events, then (unless paused) runs one frame of `seconds` and shows it.
  // False once the window has been closed.
  bool Step(float seconds);
  SdlInput& input() { return input_; }
  // Frames shown so far, the redraws of a paused game included.
  int64_t presented() const { return presented_; }

 private:
  bool PumpEvents();
  void Present();

  SdlVideo& video_;
  SdlRenderer& renderer_;
  Scene& scene_;
  SdlInput input_;
  FramePacer pacer_;
  int64_t presented_ = 0;
};

}  // namespace gh::sdl
