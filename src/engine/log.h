// The game's debug log, ordinary and error level: every message goes to stderr (unless quieted),
// to the log file once one is open, and into a short memory of recent messages that tests read.
// One log per process; used from the main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace gh {

enum class LogLevel { kInfo, kError };

struct LogEntry {
  LogLevel level;
  std::string message;
  bool operator==(const LogEntry&) const = default;
};

class Log {
 public:
  static constexpr size_t kRecentCapacity = 256;

  static void Info(const std::string& message);
  static void Error(const std::string& message);

  // Appends every later message to `path` (created when absent), one line each with the local
  // time and the level. False with `error` filled when it cannot be opened; the log then goes on
  // without a file.
  static bool OpenFile(const std::string& path, std::string* error = nullptr);
  static void CloseFile();
  // Tests and the headless driver turn the stderr copy off.
  static void SetStderr(bool enabled);

  // The last kRecentCapacity messages, oldest first.
  static const std::deque<LogEntry>& Recent();
  static void ClearRecent();
};

}  // namespace gh
