/*
 * Keeps at most one controller open between rumbles and looks for another only when a rumble is
 * due and the held one is gone.
 */
#include "platform/sdl/sdl_haptics.h"

namespace gh::sdl {

SdlHaptics::SdlHaptics() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlHaptics::~SdlHaptics() {
  // Closed before the subsystem it came from is let go.
  if (controller_) SDL_GameControllerClose(controller_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* SdlHaptics::Controller() {
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  if (!subsystem_) return nullptr;
  // A controller that fails to open leaves controller_ null, so the search moves on to the next.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) break;
  return controller_;
}

void SdlHaptics::Play(HapticPattern pattern) {
  // The warning pattern: one firm, short buzz.
  if (pattern != HapticPattern::kWarning) return;
  if (SDL_GameController* c = Controller()) SDL_GameControllerRumble(c, 0x9000, 0x6000, 120);
}

}  // namespace gh::sdl
