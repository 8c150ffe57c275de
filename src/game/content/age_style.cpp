/*
 * Picks an age's look from words in its lower-cased name, the first match winning, or else from
 * its index.
 */
#include <cctype>
#include <string>

#include "game/configs/stage_config.h"
#include "game/content/art.h"

namespace gh::content {

AgeStyle StyleOfAge(const StageConfig& age, int index) {
  std::string name;
  for (char c : age.Name) name += char(std::tolower(static_cast<unsigned char>(c)));
  auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  if (has("stone") || has("cave")) return AgeStyle::Stone;
  if (has("bronze") || has("ancient")) return AgeStyle::Bronze;
  if (has("iron") || has("mediev") || has("middle") || has("castle")) return AgeStyle::Iron;
  if (has("powder") || has("gun") || has("industr") || has("musket")) return AgeStyle::Powder;
  if (has("future") || has("space") || has("modern")) return AgeStyle::Future;
  // The second remainder brings negative indexes into range: -1 gives 4 (Future), 7 gives 2
  // (Iron).
  return AgeStyle(((index % kAgeStyles) + kAgeStyles) % kAgeStyles);
}

}  // namespace gh::content
