/*
 * Maps a locale name to one of the game's languages by splitting it into lower-case parts. The
 * first part picks the language, and the later ones matter only for Chinese.
 */
#include "platform/services/system_language.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace gh {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// "zh-Hant_TW.UTF-8@x" → {"zh", "hant", "tw"}: the parts before any charset or modifier.
std::vector<std::string> Parts(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= makes even an empty name yield one empty part, so parts.front() is valid for the
  // caller. For "ja_JP", start goes 0, 3, 6 and the loop ends.
  while (start <= name.size()) {
    const size_t end = std::min(name.find_first_of("-_", start), name.size());
    parts.push_back(Lower(name.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

SystemLanguage Chinese(const std::vector<std::string>& parts) {
  // A separate pass before the regions, so a script wins wherever it stands: "zh_TW-Hans" is
  // simplified.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return SystemLanguage::ChineseSimplified;
    if (parts[i] == "hant") return SystemLanguage::ChineseTraditional;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == "cn" || p == "sg") return SystemLanguage::ChineseSimplified;
    if (p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageFromLocaleName(std::string_view name) {
  const std::vector<std::string> parts = Parts(name);
  const std::string& language = parts.front();
  if (language.empty() || language == "c" || language == "posix" || language == "en")
    return SystemLanguage::English;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "zh") return Chinese(parts);
  return SystemLanguage::Other;
}

}  // namespace gh
