// The system language as SDL reads it from the environment, English when it names none.
#include <gtest/gtest.h>

#include "scoped_env.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/sdl_locale.h"

namespace gh::sdl {
namespace {

using gh::testing::ScopedEnv;

// Puts each row's value in LANG, calls PreferredLocale() and compares both parts of the answer:
// "ko_KR.UTF-8" must split into "ko" and "KR", while C, POSIX or no LANG must give "en" with an
// empty country.
TEST(PreferredLocale, ReadsTheSystemLanguageAndFallsBackToEnglish) {
  struct Case {
    const char* lang;
    const char* language;
    const char* country;
  };
  const Case cases[] = {
      {"ko_KR.UTF-8", "ko", "KR"},
      {"zh_CN.UTF-8", "zh", "CN"},
      {"zh_TW.UTF-8", "zh", "TW"},
      {"ja_JP.UTF-8", "ja", "JP"},
      {"C.UTF-8", "en", ""},
      {"POSIX", "en", ""},
      {"C", "en", ""},
      {nullptr, "en", ""},
  };
  // SDL consults LANGUAGE too, so the machine's own list could otherwise alter the results; this
  // stays in scope for every row.
  ScopedEnv noLanguageList("LANGUAGE", nullptr);
  for (const Case& c : cases) {
    // Scoped to one pass, so no row's LANG outlives its own checks.
    ScopedEnv lang("LANG", c.lang);
    SystemLocale l = PreferredLocale();
    EXPECT_EQ(l.language, c.language) << (c.lang ? c.lang : "no LANG");
    EXPECT_EQ(l.country, c.country) << (c.lang ? c.lang : "no LANG");
  }
}

}  // namespace
}  // namespace gh::sdl
