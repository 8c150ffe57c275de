/*
 * Turns SDL's zero for success into true; on failure the reason from SDL_GetError is logged for a
 * link and handed back for the clipboard.
 */
#include "platform/sdl/sdl_links.h"

#include <SDL.h>

#include "engine/log.h"

namespace gh::sdl {

bool SdlLinkOpener::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Info("Could not open " + url + ": " + SDL_GetError());
  return false;
}

bool SdlClipboard::SetText(const std::string& text, std::string* error) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace gh::sdl
