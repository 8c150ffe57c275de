#include "platform/sdl/sdl_system_language.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace gh::sdl {

namespace {

// The first locale SDL names with a language, as "ll-CC"; empty when it names none.
std::string SdlLocaleName() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string name;
  for (const SDL_Locale* l = locales; l->language && name.empty(); ++l) {
    const std::string language = l->language;
    if (language.empty() || language == "C" || language == "POSIX") continue;
    name = language;
    if (l->country && *l->country) name += std::string("-") + l->country;
  }
  SDL_free(locales);
  return name;
}

}  // namespace

SystemLanguage SdlSystemLanguage::Current() const {
  std::string name = SdlLocaleName();
  if (name.empty())
    if (const char* lang = std::getenv("LANG")) name = lang;
  return LanguageFromLocaleName(name);
}

}  // namespace gh::sdl
