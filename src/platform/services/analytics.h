// Analytics and attribution events. On the desktop both are appended as JSON lines to files in
// the data directory, so a player or a test can see what the game reported.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace gh {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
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

 private:
  void Write(const char* kind, const std::string& name, const std::string* value);
  std::ofstream out_;
};

// Keeps every event in memory; for tests.
class RecordingEventLog : public Analytics, public Attribution {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties.push_back(name + "=" + value);
  }
  void TrackEvent(const std::string& name) override { attributions.push_back(name); }
  std::vector<std::string> events, properties, attributions;
};

}  // namespace gh
