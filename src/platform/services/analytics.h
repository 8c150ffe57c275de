// Analytics and attribution events. On the desktop both are appended as JSON lines to files in
// the data directory, so a player or a test can see what the game reported.
#pragma once

#include <cstdint>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace gh {

// The outcome of the analytics service's check of what it needs; 0 when everything is there.
enum class AnalyticsDependencyStatus : int32_t {
  Available = 0,
  NoDataDirectory = 1,  // the folder of the analytics file is missing
  NotWritable = 2,      // the file cannot be written (permissions, a read-only disk)
  NotAFile = 3,         // something other than a file stands in its place
  Unknown = 4,
};
// The status's name, for the log.
const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // Checks what the service needs off the calling thread; the future holds the status once the
  // check is done. The caller continues on its own thread when it finds the future ready.
  virtual std::shared_future<AnalyticsDependencyStatus> CheckDependenciesAsync() = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void TrackEvent(const std::string& name) = 0;
};

// Appends {"kind":..., "name":..., "value":...} lines to one file; failures to write are ignored
// (an analytics file must never stop the game).
class JsonLinesEventLog : public Analytics, public Attribution {
 public:
  explicit JsonLinesEventLog(const std::string& path);
  void LogEvent(const std::string& name) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void TrackEvent(const std::string& name) override;
  // Available when the file can be opened for appending (it is created if missing).
  std::shared_future<AnalyticsDependencyStatus> CheckDependenciesAsync() override;

 private:
  void Write(const char* kind, const std::string& name, const std::string* value);
  std::string path_;
  std::ofstream out_;
};

// The check itself, on the calling thread.
AnalyticsDependencyStatus CheckAppendable(const std::string& path);

// Keeps every event in memory; for tests.
class RecordingEventLog : public Analytics, public Attribution {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties.push_back(name + "=" + value);
  }
  void TrackEvent(const std::string& name) override { attributions.push_back(name); }
  // Answers at once with `dependencyStatus`.
  std::shared_future<AnalyticsDependencyStatus> CheckDependenciesAsync() override {
    ++dependencyChecks;
    std::promise<AnalyticsDependencyStatus> done;
    done.set_value(dependencyStatus);
    return done.get_future().share();
  }
  std::vector<std::string> events, properties, attributions;
  AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::Available;
  int dependencyChecks = 0;
};

}  // namespace gh
