/*
 * Sends each message to stderr, to an open file and to a bounded list of recent messages, the
 * first two only when enabled. Info and Error both go through Write, which reads one process-wide
 * state. The other methods change or expose that same state, and no lock guards it.
 */
#include "engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/date_time.h"

namespace gh {

namespace {

struct FileCloser {
  // unique_ptr calls this only for a non-null pointer, so fclose never gets null.
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct LogState {
  bool toStderr = true;
  std::unique_ptr<std::FILE, FileCloser> file;
  std::deque<LogEntry> recent;
};

// Built on first use, so logging works even from the constructor of another static object.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  return level == LogLevel::kError ? "error" : "info";
}

void Write(LogLevel level, const std::string& message) {
  LogState& s = State();
  if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
  if (s.file) {
    std::fprintf(s.file.get(), "%s [%s] %s\n", DateTime::Now().ToString().c_str(), LevelName(level),
                 message.c_str());
    // A crash right after an error must still leave the error in the file.
    std::fflush(s.file.get());
  }
  s.recent.push_back({level, message});
  // Each call adds one entry, so dropping one is enough to hold the limit.
  if (s.recent.size() > Log::kRecentCapacity) s.recent.pop_front();
}

}  // namespace

void Log::Info(const std::string& message) {
  Write(LogLevel::kInfo, message);
}

void Log::Error(const std::string& message) {
  Write(LogLevel::kError, message);
}

bool Log::OpenFile(const std::string& path, std::string* error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "a"));
  if (!file) {
    if (error) *error = path + ": cannot open the log file: " + std::strerror(errno);
    return false;
  }
  // The assignment closes the file that was open before, if any.
  State().file = std::move(file);
  return true;
}

void Log::CloseFile() {
  State().file.reset();
}

void Log::SetStderr(bool enabled) {
  State().toStderr = enabled;
}

const std::deque<LogEntry>& Log::Recent() {
  return State().recent;
}

void Log::ClearRecent() {
  State().recent.clear();
}

}  // namespace gh
