// The document the desktop remote configuration is served as: one JSON object whose members are
// the keys and their numbers, e.g. {"CausingtInterstitialOn": 120}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

// The values of a document; empty when the text is not a JSON object. A member that is not a
// number, or whose whole part does not fit a 32-bit integer, is left out, so the key keeps the
// value it had.
std::optional<std::map<std::string, double>> ParseConfigDocument(std::string_view text);

}  // namespace gh
