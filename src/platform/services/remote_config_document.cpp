/*
 * Turns JSON text into a map of numbers, dropping single unusable members but refusing text that
 * is not an object.
 */
#include "platform/services/remote_config_document.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace gh {

namespace {

// Whether truncating toward zero lands in the 32-bit range.
bool FitsInt32(double v) {
  if (!std::isfinite(v)) return false;
  const double t = std::trunc(v);
  // Tested after truncation, so 2147483647.9 passes and 2147483648 does not.
  return t >= double(std::numeric_limits<int32_t>::min()) &&
         t <= double(std::numeric_limits<int32_t>::max());
}

}  // namespace

std::optional<std::map<std::string, double>> ParseConfigDocument(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which fails the is_object test
  // below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  std::map<std::string, double> values;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_number()) continue;
    const double v = value.get<double>();
    if (FitsInt32(v)) values[key] = v;
  }
  return values;
}

}  // namespace gh
