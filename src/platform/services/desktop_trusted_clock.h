// The desktop's trusted clock. While the game runs it advances on the kernel's boot-time clock
// (CLOCK_BOOTTIME), from one anchor taken when the clock is made, so setting the system clock
// back or forward changes nothing it reads. The anchor's time comes from a network time server
// (SNTP), asked once on a background thread, when it answers within the timeout; otherwise from
// the system clock. Either way it is never earlier than the last trusted reading, which is kept
// in the preference store, so a restart with the system clock set back cannot move it back.
//
// Until the server has answered or the timeout has passed, readings follow the system clock
// from the anchor and are not kept; the clock settles at the first reading after that. Nothing
// here waits: the main thread only looks whether the answer has come.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/trusted_clock.h"

namespace gh {

class PreferenceStore;
class TimeSources;

struct TrustedClockSettings {
  std::string sntpServer;  // host name or address; empty: use the system clock
  int32_t sntpPort = 123;
  double timeoutSeconds = 0;  // how long the server has to answer
};

class DesktopTrustedClock : public TrustedClock {
 public:
  // The preference key of the last trusted reading: UTC ticks as decimal text.
  static constexpr const char* kLastReadingKey = "TrustedClockLastReading";

  enum class Anchor { kPending, kTimeServer, kSystemClock };

  // Takes the anchor and starts asking the server. `prefs` must outlive the clock; the clocks
  // are shared with the background query, which may outlive it.
  DesktopTrustedClock(std::shared_ptr<TimeSources> clocks, PreferenceStore& prefs,
                      const TrustedClockSettings& settings);
  // Keeps the last reading.
  ~DesktopTrustedClock() override;
  DesktopTrustedClock(const DesktopTrustedClock&) = delete;
  DesktopTrustedClock& operator=(const DesktopTrustedClock&) = delete;

  DateTime Now() override;
  // Where the anchor's time came from, as of now.
  Anchor anchor();

 private:
  struct Query;
  void Settle();
  int64_t UtcNow();
  void Keep(int64_t utcTicks);

  std::shared_ptr<TimeSources> clocks_;
  PreferenceStore& prefs_;
  TrustedClockSettings settings_;
  std::shared_ptr<Query> query_;
  Anchor anchor_ = Anchor::kPending;
  int64_t anchorBoot_ = 0;
  int64_t anchorUtc_ = 0;
  std::optional<int64_t> kept_;  // the last trusted reading, UTC ticks
};

}  // namespace gh
