// What the desktop trusted clock reads: the kernel's boot-time clock, which no user can set and
// which keeps counting through suspend, and the system's wall clock with its time zone, which
// the user can move. Each may be read from any thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace gh {

class TimeSources {
 public:
  virtual ~TimeSources() = default;
  // Ticks (100 ns) since some moment at boot: CLOCK_BOOTTIME.
  virtual int64_t BootTicks() = 0;
  // The system clock: UTC ticks since 0001-01-01.
  virtual int64_t UtcTicks() = 0;
  // The local time zone's offset from UTC, in ticks, at the UTC instant `utcTicks`.
  virtual int64_t LocalOffsetTicks(int64_t utcTicks) = 0;
};

class SystemTimeSources : public TimeSources {
 public:
  int64_t BootTicks() override;
  int64_t UtcTicks() override;
  int64_t LocalOffsetTicks(int64_t utcTicks) override;
};

// Clocks a test moves by hand; the system clock can be set anywhere, as a player would set it.
class FakeTimeSources : public TimeSources {
 public:
  int64_t BootTicks() override { return boot.load(); }
  int64_t UtcTicks() override { return utc.load(); }
  int64_t LocalOffsetTicks(int64_t) override { return offset.load(); }
  // Time passing: both clocks move on.
  void Pass(int64_t ticks) {
    boot += ticks;
    utc += ticks;
  }

  std::atomic<int64_t> boot{0};
  std::atomic<int64_t> utc{0};
  std::atomic<int64_t> offset{0};
};

}  // namespace gh
