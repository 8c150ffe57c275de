// The player's language, from the system's preferred locales. A locale SDL cannot name (C,
// POSIX, C.UTF-8, or none set) reads as English.
#pragma once

#include <string>

namespace gh::sdl {

struct SystemLocale {
  std::string language = "en";  // ISO 639, lower case: "en", "ko", "ja", "zh"
  std::string country;          // ISO 3166, upper case, when the system says: "CN", "TW"
};

SystemLocale PreferredLocale();

}  // namespace gh::sdl
