// Dates and durations with a resolution of one tick (100 ns), counted from 0001-01-01 00:00:00
// in the proleptic Gregorian calendar, with no time zone attached. The free-ad counter stores its
// stamp as a tick count, so the counting must stay exactly this one.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
// 1970-01-01 00:00:00, where the system clock counts from.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest millisecond, halves away from zero, the way the countdowns read their
  // seconds and minutes. Beyond the tick range the result saturates; not-a-number gives zero.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);

  constexpr int64_t Ticks() const { return ticks_; }
  // The whole span in one unit, with its fraction.
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;
  // Components; they carry the span's sign (-90 s has Minutes() -1 and Seconds() -30).
  constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
  constexpr int Hours() const { return int(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return int(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return int(ticks_ / kTicksPerMillisecond % 1000); }

  // "hh:mm:ss" and "mm:ss": two digits each, from the magnitude of the span (no sign); the hours
  // are the hour component (days are not shown), milliseconds are dropped.
  std::string ToHhMmSs() const;
  std::string ToMmSs() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.ticks_ + b.ticks_);
  }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.ticks_ - b.ticks_);
  }
  friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr int64_t kMinTicks = 0;
  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // 0001-01-01 00:00:00, tick 0.
  constexpr DateTime() = default;
  // Empty when the count lies outside 0001-01-01 .. 9999-12-31.
  static std::optional<DateTime> FromTicks(int64_t ticks);
  // Empty unless every part is in its range (years 1..9999, a day that exists in that month, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0);
  // The current local date and time, from the system clock and the local time zone.
  static DateTime Now();

  // The tick count as decimal digits ("638000000000000000"), the form the free-ad counter saves.
  std::string TicksText() const { return std::to_string(ticks_); }
  // Reads a tick count written as a decimal 64-bit integer (surrounding blanks and a leading sign
  // allowed); empty when the text is no such number or the count lies outside the date range.
  static std::optional<DateTime> ParseTicksText(std::string_view text);

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;      // 1..12
  int Day() const;        // 1..31
  int DayOfYear() const;  // 1..366
  int Hour() const { return int(ticks_ / kTicksPerHour % 24); }
  int Minute() const { return int(ticks_ / kTicksPerMinute % 60); }
  int Second() const { return int(ticks_ / kTicksPerSecond % 60); }
  int Millisecond() const { return int(ticks_ / kTicksPerMillisecond % 1000); }

  // Saturate at the ends of the date range instead of failing. The double forms round to the
  // nearest millisecond, halves away from zero.
  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;

  // The default date-and-time text form: the invariant culture's "MM/dd/yyyy HH:mm:ss"
  // (for example "02/29/2024 13:05:09"), the same on every machine.
  std::string ToString() const;

  constexpr auto operator<=>(const DateTime&) const = default;
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan::FromTicks(a.ticks_ - b.ticks_);
  }

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  struct Date {
    int year, month, day, dayOfYear;
  };
  Date DatePart() const;
  int64_t ticks_ = 0;
};

}  // namespace gh
