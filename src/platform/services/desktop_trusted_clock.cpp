/*
 * Computes time as an anchor plus the boot-time ticks passed since it. The constructor sets a
 * provisional anchor and starts the server query on a detached thread; Settle, run at each
 * reading, later replaces that anchor or confirms it. Now() and the destructor store settled
 * readings through Keep, and these bound the next run's anchor from below.
 */
#include "platform/services/desktop_trusted_clock.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/log.h"
#include "engine/preference_store.h"
#include "platform/services/sntp.h"
#include "platform/services/time_sources.h"

namespace gh {

// What the background query and the clock share; the query may finish after the clock is gone.
struct DesktopTrustedClock::Query {
  std::mutex mutex;
  bool done = false;
  std::optional<SntpTime> answer;
  std::string error;
};

DesktopTrustedClock::DesktopTrustedClock(std::shared_ptr<TimeSources> clocks,
                                         PreferenceStore& prefs,
                                         const TrustedClockSettings& settings)
    : clocks_(std::move(clocks)), prefs_(prefs), settings_(settings) {
  if (auto stored = DateTime::ParseTicksText(prefs_.GetString(kLastReadingKey)))
    kept_ = stored->Ticks();
  anchorBoot_ = clocks_->BootTicks();
  anchorUtc_ = std::max(clocks_->UtcTicks(), kept_.value_or(0));
  if (settings_.sntpServer.empty()) {
    anchor_ = Anchor::kSystemClock;
    return;
  }
  query_ = std::make_shared<Query>();
  // Captures shared pointers and a settings copy, never this, because the thread may outlive the
  // clock. The query runs outside the lock, so Settle does not wait on the network.
  std::thread([query = query_, clocks = clocks_, s = settings_] {
    std::string error;
    auto answer = QuerySntp(s.sntpServer, uint16_t(s.sntpPort), s.timeoutSeconds, *clocks, &error);
    std::lock_guard lock(query->mutex);
    query->answer = answer;
    query->error = error;
    query->done = true;
  }).detach();
}

DesktopTrustedClock::~DesktopTrustedClock() {
  Settle();
  if (anchor_ != Anchor::kPending) Keep(UtcNow());
}

void DesktopTrustedClock::Settle() {
  // Also protects the case without a server, where query_ is null but the anchor is already
  // chosen.
  if (anchor_ != Anchor::kPending) return;
  bool done = false;
  std::optional<SntpTime> answer;
  std::string error;
  {
    std::lock_guard lock(query_->mutex);
    done = query_->done;
    answer = query_->answer;
    error = query_->error;
  }
  if (answer) {
    // The server's time carried back to the anchor along the boot-time clock.
    const int64_t atAnchor = answer->utcTicks - (answer->bootTicks - anchorBoot_);
    // For example, server time 1030 at boot tick 130 with the anchor at tick 100 gives 1000; a
    // kept reading of 1200 would win.
    anchorUtc_ = std::max(atAnchor, kept_.value_or(0));
    anchor_ = Anchor::kTimeServer;
    Log::Info("Trusted clock: time from " + settings_.sntpServer);
    return;
  }
  const int64_t waited = clocks_->BootTicks() - anchorBoot_;
  const int64_t timeout = int64_t(std::llround(settings_.timeoutSeconds * double(kTicksPerSecond)));
  // A query that ended without an answer falls through at once, before the timeout.
  if (!done && waited < timeout) return;
  // anchorUtc_ stays as the constructor set it, so readings go on without a jump.
  anchor_ = Anchor::kSystemClock;
  if (error.empty()) error = "no answer in time";
  Log::Info("Trusted clock: no time from the server (" + error + "); using the system clock");
}

int64_t DesktopTrustedClock::UtcNow() {
  return anchorUtc_ + (clocks_->BootTicks() - anchorBoot_);
}

void DesktopTrustedClock::Keep(int64_t utcTicks) {
  // The stored reading only moves forward.
  if (kept_ && *kept_ >= utcTicks) return;
  kept_ = utcTicks;
  prefs_.SetString(kLastReadingKey, std::to_string(utcTicks));
}

DateTime DesktopTrustedClock::Now() {
  Settle();
  const int64_t utc = UtcNow();
  // A pending reading may come from a system clock set ahead; kept, it would override the server's
  // time.
  if (anchor_ != Anchor::kPending) Keep(utc);
  return DateTime{}.Add(TimeSpan::FromTicks(utc + clocks_->LocalOffsetTicks(utc)));
}

DesktopTrustedClock::Anchor DesktopTrustedClock::anchor() {
  Settle();
  return anchor_;
}

}  // namespace gh
