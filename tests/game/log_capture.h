// The debug log as a test reads it: quiet on stderr, emptied at the start, read back in order.
#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

namespace gh::testing {

class LogCapture {
 public:
  LogCapture() {
    Log::SetStderr(false);
    Log::ClearRecent();
  }
  ~LogCapture() { Log::SetStderr(true); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const { return {Log::Recent().begin(), Log::Recent().end()}; }
  // The messages other than those matching `skip`.
  std::vector<LogEntry> EntriesWithout(const std::string& skip) const {
    std::vector<LogEntry> out;
    for (const LogEntry& e : Log::Recent())
      if (e.message != skip) out.push_back(e);
    return out;
  }
  void Clear() { Log::ClearRecent(); }
};

inline LogEntry Info(std::string m) {
  return {LogLevel::kInfo, std::move(m)};
}
inline LogEntry Error(std::string m) {
  return {LogLevel::kError, std::move(m)};
}

}  // namespace gh::testing

namespace gh {
// Printed by gtest when a comparison fails.
inline void PrintTo(const LogEntry& e, std::ostream* os) {
  *os << (e.level == LogLevel::kError ? "[error] " : "[info] ") << e.message;
}
}  // namespace gh
