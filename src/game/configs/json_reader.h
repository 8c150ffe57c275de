// Reading the data file's JSON into records, strictly: every field present, of its kind, and no
// field the record does not have. The first problem stops the reading with a ConfigError.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "game/configs/config_error.h"
#include "game/enums/enum_names.h"

namespace gh {

using Json = nlohmann::json;

void Read(const Json& j, const std::string& path, int32_t& out);
void Read(const Json& j, const std::string& path, float& out);
void Read(const Json& j, const std::string& path, double& out);
void Read(const Json& j, const std::string& path, bool& out);
void Read(const Json& j, const std::string& path, std::string& out);
// A colour is [r, g, b, a], each from 0 to 1.
void Read(const Json& j, const std::string& path, Color& out);

[[noreturn]] void ThrowKindError(const Json& j, const std::string& path, std::string_view expected);

// An enumeration value by its name, or by its number (the unnamed values).
template <class E>
requires std::is_enum_v<E>
void Read(const Json& j, const std::string& path, E& out) {
  if (j.is_string()) {
    const auto name = j.get_ref<const std::string&>();
    if (auto e = EnumFromName<E>(name)) {
      out = *e;
      return;
    }
    std::string known;
    for (const EnumName& n : EnumNames<E>())
      known += (known.empty() ? "" : ", ") + std::string(n.name);
    ThrowConfigError(path, "unknown value \"" + name + "\" (known: " + known + ")");
  }
  if (j.is_number_integer()) {
    int32_t v = 0;
    Read(j, path, v);
    out = static_cast<E>(v);
    return;
  }
  ThrowKindError(j, path, "a name or a number");
}

template <class T>
void Read(const Json& j, const std::string& path, std::vector<T>& out) {
  if (!j.is_array()) ThrowKindError(j, path, "an array");
  out.assign(j.size(), T{});
  for (size_t i = 0; i < j.size(); ++i) Read(j[i], IndexPath(path, i), out[i]);
}

// Parses the data file's text. Beyond JSON's own syntax (a Json::parse_error) it refuses, with a
// ConfigError naming the place: a key given twice in one object, a number beyond the range of a
// 64-bit float, and nesting deeper than any record of the file goes.
Json ParseDataText(const std::string& text);

// One JSON object being read into one record, field by field in declared order.
class JsonObject {
 public:
  JsonObject(const Json& j, std::string path);

  // The field's JSON; a missing field is a broken rule.
  const Json& Field(const std::string& name);
  std::string PathOf(const std::string& name) const { return FieldPath(path_, name); }
  const std::string& path() const { return path_; }

  template <class T>
  void Get(const std::string& name, T& out) {
    Read(Field(name), PathOf(name), out);
  }

  // Every field must have been read: anything left is unknown to the record.
  void Finish() const;

 private:
  const Json& j_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace gh
