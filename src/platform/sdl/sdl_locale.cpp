#include "platform/sdl/sdl_locale.h"

#include <SDL.h>

namespace gh::sdl {

SystemLocale PreferredLocale() {
  SystemLocale out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  if (locales[0].language && *locales[0].language) {
    const std::string language = locales[0].language;
    // SDL reads "C" from C.UTF-8 as a language; it names none.
    if (language != "C" && language != "POSIX") {
      out.language = language;
      out.country = locales[0].country ? locales[0].country : "";
    }
  }
  SDL_free(locales);
  return out;
}

}  // namespace gh::sdl
