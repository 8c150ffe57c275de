// The trusted clock: the current local date and time, with a resolution of one tick (100 ns),
// that the player cannot move by changing the system clock. The free-ad counter measures its
// recoveries on it and the ad manager reads the day of the year from it. Read on the main thread.
//
// The desktop form is DesktopTrustedClock; the headless driver runs a SimulatedTrustedClock on
// its simulated time, and tests set a FakeTrustedClock by hand.
#pragma once

#include <functional>
#include <utility>

#include "engine/date_time.h"

namespace gh {

class TrustedClock {
 public:
  virtual ~TrustedClock() = default;
  virtual DateTime Now() = 0;
};

// Just the system's local time, which the player can move: for a scene built without a clock
// of its own (tools and tests that do not look at time).
class SystemLocalClock : public TrustedClock {
 public:
  DateTime Now() override { return DateTime::Now(); }
};

// `start`, moved on by the seconds `elapsed` reports (the simulated time of a headless run).
class SimulatedTrustedClock : public TrustedClock {
 public:
  SimulatedTrustedClock(DateTime start, std::function<double()> elapsed)
      : start_(start), elapsed_(std::move(elapsed)) {}
  DateTime Now() override { return start_.AddSeconds(elapsed_ ? elapsed_() : 0); }

 private:
  DateTime start_;
  std::function<double()> elapsed_;
};

// Reads what the test set.
class FakeTrustedClock : public TrustedClock {
 public:
  explicit FakeTrustedClock(DateTime start = {}) : now(start) {}
  DateTime Now() override {
    ++reads;
    return now;
  }
  void AdvanceSeconds(double seconds) { now = now.AddSeconds(seconds); }
  void AdvanceMinutes(double minutes) { now = now.AddMinutes(minutes); }

  DateTime now;
  int reads = 0;
};

}  // namespace gh
