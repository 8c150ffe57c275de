#include "game/configs/json_reader.h"

#include <cmath>
#include <limits>

namespace gh {

void ThrowKindError(const Json& j, const std::string& path, std::string_view expected) {
  ThrowConfigError(path, "expected " + std::string(expected) + ", found " + j.type_name());
}

void Read(const Json& j, const std::string& path, int32_t& out) {
  if (!j.is_number_integer()) ThrowKindError(j, path, "an integer");
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      ThrowConfigError(path, "out of the range of a 32-bit integer");
    out = static_cast<int32_t>(v);
    return;
  }
  const auto v = j.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    ThrowConfigError(path, "out of the range of a 32-bit integer");
  out = static_cast<int32_t>(v);
}

void Read(const Json& j, const std::string& path, double& out) {
  if (!j.is_number()) ThrowKindError(j, path, "a number");
  out = j.get<double>();
}

void Read(const Json& j, const std::string& path, float& out) {
  double v = 0;
  Read(j, path, v);
  if (std::fabs(v) > std::numeric_limits<float>::max())
    ThrowConfigError(path, "out of the range of a 32-bit float");
  out = static_cast<float>(v);
}

void Read(const Json& j, const std::string& path, bool& out) {
  if (!j.is_boolean()) ThrowKindError(j, path, "true or false");
  out = j.get<bool>();
}

void Read(const Json& j, const std::string& path, std::string& out) {
  if (!j.is_string()) ThrowKindError(j, path, "a text");
  out = j.get<std::string>();
}

void Read(const Json& j, const std::string& path, Color& out) {
  if (!j.is_array() || j.size() != 4) ThrowKindError(j, path, "a colour [r, g, b, a]");
  float c[4];
  for (size_t i = 0; i < 4; ++i) {
    Read(j[i], IndexPath(path, i), c[i]);
    if (!(c[i] >= 0 && c[i] <= 1))
      ThrowConfigError(IndexPath(path, i), "a colour component lies from 0 to 1");
  }
  out = Color(c[0], c[1], c[2], c[3]);
}

JsonObject::JsonObject(const Json& j, std::string path) : j_(j), path_(std::move(path)) {
  if (!j_.is_object()) ThrowKindError(j_, path_, "an object");
}

const Json& JsonObject::Field(const std::string& name) {
  auto it = j_.find(name);
  if (it == j_.end()) ThrowConfigError(PathOf(name), "missing field");
  read_.insert(name);
  return *it;
}

void JsonObject::Finish() const {
  for (auto it = j_.begin(); it != j_.end(); ++it)
    if (!read_.contains(it.key())) ThrowConfigError(PathOf(it.key()), "unknown field");
}

}  // namespace gh
