/*
 * Turns JSON text into typed values and stops at the first problem with an exception.
 * ParseDataText lets a ParsePosition follow the parser's events, because a finished Json tree no
 * longer shows that a key came twice. The Read overloads then check kind and range before they
 * assign. JsonObject notes the name of each field it hands out, so Finish belongs after the last
 * Get, when an unnoted name means an unknown field.
 */
#include "game/configs/json_reader.h"

#include <cmath>
#include <limits>
#include <vector>

namespace gh {

namespace {

// The data file's records nest a few levels deep; anything far deeper is not one of them.
constexpr int kMaxDepth = 32;

// Where the parser stands, kept from its events: the open objects and arrays, with the key or
// the index being read in each.
class ParsePosition {
 public:
  bool OnEvent(Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Tested before the push, so 32 open containers are accepted and the 33rd is refused,
        // under the path its parent gives it.
        if (frames_.size() >= size_t(kMaxDepth))
          ThrowConfigError(Path(), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        frames_.push_back({event == Event::object_start, {}, {}, 0});
        break;
      case Event::key: {
        Frame& top = frames_.back();
        top.key = parsed.get<std::string>();
        // The key is already in the frame here, so the message's path ends in the repeated key.
        // The set belongs to one object; sibling objects may share keys.
        if (!top.keys.insert(top.key).second) ThrowConfigError(Path(), "a field given twice");
        break;
      }
      case Event::object_end:
      case Event::array_end:
        frames_.pop_back();
        // The closed container was itself an element of its parent. The pop comes first so that
        // the parent's index moves.
        NextElement();
        break;
      case Event::value:
        NextElement();
        break;
    }
    // True keeps the parsed value in the tree; false would discard it.
    return true;
  }

  // The path of the value being read, as the records' messages name it.
  std::string Path() const {
    std::string path;
    for (const Frame& f : frames_)
      path = f.object ? FieldPath(path, f.key) : IndexPath(path, f.index);
    return path;
  }

 private:
  struct Frame {
    bool object;
    std::set<std::string, std::less<>> keys;
    std::string key;
    size_t index;
  };

  void NextElement() {
    // In [5, 7] the index is 0 while 5 is read and 1 while 7 is. Objects need no count, and the
    // root value has no frame.
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
  }

  std::vector<Frame> frames_;
};

}  // namespace

Json ParseDataText(const std::string& text) {
  // Declared outside the try so that the catch can still ask where the parser stood.
  ParsePosition position;
  try {
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
      return position.OnEvent(event, parsed);
    });
  } catch (const Json::out_of_range&) {
    // The one range error of parsing: a number that a 64-bit float cannot hold (1e400).
    ThrowConfigError(position.Path(), "a number out of the range of a 64-bit float");
  }
}

void ThrowKindError(const Json& j, const std::string& path, std::string_view expected) {
  ThrowConfigError(path, "expected " + std::string(expected) + ", found " + j.type_name());
}

void Read(const Json& j, const std::string& path, int32_t& out) {
  if (!j.is_number_integer()) ThrowKindError(j, path, "an integer");
  // Large values are compared unsigned: as an int64_t, 18446744073709551615 would become -1 and
  // pass the range check.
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
  // Tested before narrowing, since converting a double beyond float's range is undefined. 3e38
  // passes, 1e39 does not.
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
    // The negated form also rejects a NaN, for which both comparisons are false.
    if (!(c[i] >= 0 && c[i] <= 1))
      ThrowConfigError(IndexPath(path, i), "a colour component lies from 0 to 1");
  }
  out = Color(c[0], c[1], c[2], c[3]);
}

// Only a reference to j is kept, so the Json has to outlive this object.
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
