// The window game put together: the window, the sound device, the game built on them and booted,
// and the loop that plays it. The program runs it until the window closes; tests start it on
// SDL's headless drivers and step its loop.
#pragma once

#include <memory>
#include <string>

#include "app/desktop_online_services.h"
#include "app/game_setup.h"
#include "app/playable_game.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_main_loop.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services/desktop_trusted_clock.h"

namespace gh {

class WindowGame {
 public:
  // Opens the window and the sound and builds the game on `setup`, which must outlive it. Null
  // with `error` filled when no window can be shown or the game cannot be built; no sound device
  // only means a silent game.
  static std::unique_ptr<WindowGame> Start(const GameSetup& setup, uint32_t seed,
                                           const sdl::VideoOptions& video, std::string* error);

  PlayableGame& game() { return *game_; }
  sdl::SdlMainLoop& loop() { return *loop_; }
  sdl::SdlVideo& video() { return *video_; }
  // Null when the game plays silently.
  sdl::SdlAudio* audio() { return audio_.get(); }

 private:
  WindowGame() = default;

  // Released bottom up: the scene stops its voices before the sound device goes, and the window
  // and the services go last.
  std::unique_ptr<DesktopTrustedClock> clock_;
  std::unique_ptr<DesktopOnlineServices> online_;
  std::unique_ptr<sdl::SdlVideo> video_;
  std::unique_ptr<sdl::SdlAudio> audio_;
  std::unique_ptr<sdl::SdlHaptics> haptics_;
  std::unique_ptr<PlayableGame> game_;
  std::unique_ptr<sdl::SdlRenderer> renderer_;
  std::unique_ptr<sdl::SdlMainLoop> loop_;
};

}  // namespace gh
