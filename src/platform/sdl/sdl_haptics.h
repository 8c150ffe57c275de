// Haptic feedback on the desktop: a short rumble of the first game controller attached, if any.
#pragma once

#include <SDL2/SDL.h>

#include "platform/services/haptics.h"

namespace gh::sdl {

class SdlHaptics : public Haptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(HapticPattern pattern) override;

 private:
  SDL_GameController* Controller();
  bool subsystem_ = false;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace gh::sdl
