// A broken rule of the data file: where (the field path) and what.
#pragma once

#include <string>

namespace gh {

struct ConfigError {
  std::string path;  // e.g. "stageConfig[2].unitData"; empty for the file as a whole
  std::string rule;  // e.g. "needs at least 2 rows"

  std::string Text() const { return path.empty() ? rule : path + ": " + rule; }
};

// Stops reading or checking the data at the first broken rule.
[[noreturn]] inline void ThrowConfigError(std::string path, std::string rule) {
  throw ConfigError{std::move(path), std::move(rule)};
}

inline std::string FieldPath(const std::string& parent, const std::string& field) {
  return parent.empty() ? field : parent + "." + field;
}
inline std::string IndexPath(const std::string& parent, size_t index) {
  return parent + "[" + std::to_string(index) + "]";
}

}  // namespace gh
