// The player's language as the system names it, for the texts the game picks by language.
#pragma once

#include <string_view>

namespace gh {

enum class SystemLanguage {
  English,
  Korean,
  Japanese,
  Chinese,  // no script or region said which
  ChineseSimplified,
  ChineseTraditional,
  Other,
};

// From a locale name in the usual forms: "ko", "ja_JP.UTF-8", "zh-Hans", "zh_TW", "zh-Hant-HK".
// Chinese in the simplified script ("Hans", or the regions CN and SG) and in the traditional one
// ("Hant", or TW, HK and MO) are told apart; a script says more than a region. Names that are no
// language ("C", "POSIX", "") read as English.
SystemLanguage LanguageFromLocaleName(std::string_view name);

class SystemLanguageSource {
 public:
  virtual ~SystemLanguageSource() = default;
  virtual SystemLanguage Current() const = 0;
};

class FixedSystemLanguage : public SystemLanguageSource {
 public:
  explicit FixedSystemLanguage(SystemLanguage l = SystemLanguage::English) : language(l) {}
  SystemLanguage Current() const override { return language; }
  SystemLanguage language;
};

}  // namespace gh
