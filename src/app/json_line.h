// One JSON object on one line, built field by field: the headless driver's figures. Numbers that
// JSON cannot hold (NaN, infinities) are written as null, so the line always parses.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace gh {

class JsonLine {
 public:
  JsonLine& Int(const char* key, int64_t value) { return Raw(key, std::to_string(value)); }
  // `digits`: significant digits (17 keeps a 64-bit float exact).
  JsonLine& Number(const char* key, double value, int digits = 17) {
    if (!std::isfinite(value)) return Raw(key, "null");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    return Raw(key, buf);
  }
  // Fixed decimals, for times.
  JsonLine& Fixed(const char* key, double value, int decimals) {
    if (!std::isfinite(value)) return Raw(key, "null");
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return Raw(key, buf);
  }
  JsonLine& Bool(const char* key, bool value) { return Raw(key, value ? "true" : "false"); }
  JsonLine& IntList(const char* key, const std::vector<int64_t>& values) {
    std::string list = "[";
    for (size_t i = 0; i < values.size(); ++i) {
      if (i) list += ',';
      list += std::to_string(values[i]);
    }
    return Raw(key, list + "]");
  }
  std::string str() const { return "{" + body_ + "}"; }

 private:
  // Keys are the driver's own names: plain ASCII with nothing to escape.
  JsonLine& Raw(const char* key, const std::string& value) {
    if (!body_.empty()) body_ += ',';
    body_ += '"';
    body_ += key;
    body_ += "\":";
    body_ += value;
    return *this;
  }
  std::string body_;
};

}  // namespace gh
