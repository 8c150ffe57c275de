#include "platform/services/analytics.h"

#include <chrono>

namespace gh {

namespace {
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char* hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[(c >> 4) & 0xF];
      out += hex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}
}  // namespace

JsonLinesEventLog::JsonLinesEventLog(const std::string& path) : out_(path, std::ios::app) {}

void JsonLinesEventLog::Write(const char* kind, const std::string& name, const std::string* value) {
  if (!out_) return;
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  out_ << "{\"time_ms\":" << ms << ",\"kind\":" << Quote(kind) << ",\"name\":" << Quote(name);
  if (value) out_ << ",\"value\":" << Quote(*value);
  out_ << "}\n";
  out_.flush();
}

void JsonLinesEventLog::LogEvent(const std::string& name) {
  Write("event", name, nullptr);
}
void JsonLinesEventLog::SetUserProperty(const std::string& name, const std::string& value) {
  Write("user_property", name, &value);
}
void JsonLinesEventLog::TrackEvent(const std::string& name) {
  Write("attribution", name, nullptr);
}

}  // namespace gh
