// Window events into the scene: mouse and touch taps become pointer events in canvas points
// (through the letterbox), keys that went down this frame are pressed, and minimising the window
// pauses the application until it comes back. On the desktop a window that loses focus is still
// on screen and keeps playing: focus is not a pause.
#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_letterbox.h"

namespace gh {
class Scene;
}

namespace gh::sdl {

class SdlInput {
 public:
  enum class Outcome { kNone, kQuit };

  // Hands one event to the scene; kQuit when the player closed the window.
  Outcome Handle(const SDL_Event& event, Scene& scene, const WindowGeometry& geometry);
  // Minimised.
  bool paused() const { return paused_; }
  // The window was uncovered or resized since the last call: what it shows must be drawn again,
  // paused or not.
  bool TakeRedraw();

 private:
  void HandleWindow(const SDL_WindowEvent& e, Scene& scene);
  void HandleFinger(const SDL_TouchFingerEvent& e, Scene& scene, const WindowGeometry& g);
  void UpdatePause(Scene& scene);

  bool minimized_ = false;
  bool paused_ = false;
  bool redraw_ = false;
  // Taps are single-finger: the finger that went down first owns the tap until it lifts.
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace gh::sdl
