/*
 * Turns the kernel's seconds and nanoseconds into 100 ns ticks; kUnixEpochTicks is added or taken
 * off wherever a value crosses between Unix time and UTC ticks.
 */
#include "platform/services/time_sources.h"

#include <time.h>

#include "engine/date_time.h"

namespace gh {

namespace {
// What is left below 100 ns is dropped: 250 ns give 2 ticks.
int64_t ToTicks(const timespec& ts) {
  return int64_t(ts.tv_sec) * kTicksPerSecond + int64_t(ts.tv_nsec) / 100;
}
}  // namespace

int64_t SystemTimeSources::BootTicks() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return ToTicks(ts);
}

int64_t SystemTimeSources::UtcTicks() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return kUnixEpochTicks + ToTicks(ts);
}

int64_t SystemTimeSources::LocalOffsetTicks(int64_t utcTicks) {
  const time_t t = time_t((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
  tm local{};
  // An instant the C library cannot break down gets offset 0, as if local time were UTC.
  if (!localtime_r(&t, &local)) return 0;
  return int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace gh
