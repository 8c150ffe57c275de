/*
 * Turns analytics and attribution calls into JSON lines appended to one file, and tells whether
 * that file can be opened. The logging methods all go through Write, which adds the time, escapes
 * strings with Quote and flushes. The dependency check opens the file separately, on another
 * thread, and maps errno to a status.
 */
#include "platform/services/analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available:
      return "Available";
    case AnalyticsDependencyStatus::NoDataDirectory:
      return "NoDataDirectory";
    case AnalyticsDependencyStatus::NotWritable:
      return "NotWritable";
    case AnalyticsDependencyStatus::NotAFile:
      return "NotAFile";
    case AnalyticsDependencyStatus::Unknown:
      break;
  }
  return "Unknown";
}

AnalyticsDependencyStatus CheckAppendable(const std::string& path) {
  // O_CREAT leaves an empty file behind when none existed; existing lines stay, as nothing
  // truncates.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return AnalyticsDependencyStatus::Available;
  }
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
      return AnalyticsDependencyStatus::NoDataDirectory;
    case EACCES:
    case EPERM:
    case EROFS:
      return AnalyticsDependencyStatus::NotWritable;
    case EISDIR:
      return AnalyticsDependencyStatus::NotAFile;
    default:
      return AnalyticsDependencyStatus::Unknown;
  }
}

JsonLinesEventLog::JsonLinesEventLog(const std::string& path)
    : path_(path), out_(path, std::ios::app) {}

std::shared_future<AnalyticsDependencyStatus> JsonLinesEventLog::CheckDependenciesAsync() {
  // The path is copied, so the task never touches the log object. Dropping the last copy of this
  // future blocks until the task ends.
  return std::async(std::launch::async, [path = path_] { return CheckAppendable(path); }).share();
}

void JsonLinesEventLog::Write(const char* kind, const std::string& name, const std::string* value) {
  // A failed open or write sticks to the stream, so later records are dropped too.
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
