/*
 * Sorts SDL events by kind: taps and keys go straight into the scene's input, while window events
 * only change flags kept here. The redraw flag waits until the caller takes it, and the minimised
 * flag reaches the scene through UpdatePause. Mouse and finger positions take separate routes to
 * canvas points because SDL gives them in different units.
 */
#include "platform/sdl/sdl_input.h"

#include "engine/scene.h"

namespace gh::sdl {
namespace {

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE:
      return Key::kSpace;
    case SDLK_g:
      return Key::kG;
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kReturn;
    default:
      return Key::kUnknown;
  }
}

void Pointer(Scene& scene, PointerEvent::Kind kind, Vec2 canvas) {
  scene.input().PushPointer({kind, canvas});
}

}  // namespace

SdlInput::Outcome SdlInput::Handle(const SDL_Event& e, Scene& scene, const WindowGeometry& g) {
  switch (e.type) {
    case SDL_QUIT:
      return Outcome::kQuit;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return Outcome::kQuit;
      HandleWindow(e.window, scene);
      return Outcome::kNone;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse clicks; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Pointer(scene,
              e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::kDown : PointerEvent::Kind::kUp,
              g.WindowToCanvas({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      HandleFinger(e.tfinger, scene, g);
      break;
    case SDL_KEYDOWN:
      // Key repeats are dropped, so a key held down counts as one press.
      if (e.key.repeat) break;
      if (Key k = KeyOf(e.key.keysym.sym); k != Key::kUnknown) scene.input().PressKey(k);
      break;
    default:
      break;
  }
  return Outcome::kNone;
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& e, Scene& scene, const WindowGeometry& g) {
  // The fraction becomes output pixels first, then the letterbox takes off its bars: 0.5 across an
  // output 1000 pixels wide is pixel 500.
  const Letterbox box = Letterbox::Fit(g.outputWidth, g.outputHeight);
  const Vec2 canvas = box.OutputToCanvas(g.TouchToOutput({e.x, e.y}));
  if (e.type == SDL_FINGERDOWN) {
    // A second finger is ignored while the first is down, and its lift fails the id test below, so
    // each down sent is followed by at most one up.
    if (fingerDown_) return;
    fingerDown_ = true;
    finger_ = e.fingerId;
    Pointer(scene, PointerEvent::Kind::kDown, canvas);
    return;
  }
  if (!fingerDown_ || e.fingerId != finger_) return;
  fingerDown_ = false;
  Pointer(scene, PointerEvent::Kind::kUp, canvas);
}

void SdlInput::HandleWindow(const SDL_WindowEvent& e, Scene& scene) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redraw_ = true;
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      redraw_ = true;
      break;
    default:
      return;
  }
  UpdatePause(scene);
}

void SdlInput::UpdatePause(Scene& scene) {
  // Only a change is passed on: a window maximised and then restored, without being minimised
  // between, tells the scene nothing.
  if (minimized_ == paused_) return;
  paused_ = minimized_;
  scene.SetApplicationPaused(paused_);
}

// Taking the flag clears it, so several resizes between two calls ask for one redraw.
bool SdlInput::TakeRedraw() {
  const bool redraw = redraw_;
  redraw_ = false;
  return redraw;
}

}  // namespace gh::sdl
