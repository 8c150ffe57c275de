/*
 * Turns tick counts into calendar dates and text, and turns parts, text and the system clock back
 * into tick counts. FromParts and Now go through DaysFromCivil, and DatePart is its inverse, so
 * the two must agree on the leap-year rule and the month tables. Floating-point durations become
 * whole milliseconds in RoundedToMillisecondTicks before they are added to a date. Input that may
 * be wrong gives an empty result, while arithmetic saturates at the ends of the range.
 */
#include "engine/date_time.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace gh {

namespace {

// Entry m - 1 is the number of days before month m, and entry 12 is the length of the year. The
// extra entry gives December a length and stops the month search in DatePart.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = 4 * kDaysPerYear + 1;
// A century lacks one leap day (36,524 days) and every fourth century regains it (146,097 days in
// 400 years).
constexpr int kDaysPer100Years = 25 * kDaysPer4Years - 1;
constexpr int kDaysPer400Years = 4 * kDaysPer100Years + 1;

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const int* DaysToMonth(int year) {
  return IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

// Days from 0001-01-01 to the given date, which must exist.
int64_t DaysFromCivil(int year, int month, int day) {
  // The full years before this one give the leap days so far. For 1970-01-01, y is 1969: 718,685 +
  // 492 - 19 + 4 = 719,162 days, which times kTicksPerDay is kUnixEpochTicks.
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
}

// Rounds to whole milliseconds, halves away from zero, clamped to what ticks can hold.
int64_t RoundedToMillisecondTicks(double value, double millisecondsPerUnit) {
  // Not-a-number would pass both range checks below, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // 0.0625 s is 62.5 ms and becomes 63 ms, or 630,000 ticks; -0.0625 s becomes -63 ms.
  double ms = std::round(value * millisecondsPerUnit);
  // The limit is in milliseconds, so the check comes before the conversion and the multiplication,
  // neither of which can then overflow.
  constexpr int64_t kMaxMs = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
  if (ms >= double(kMaxMs)) return kMaxMs * kTicksPerMillisecond;
  if (ms <= -double(kMaxMs)) return -kMaxMs * kTicksPerMillisecond;
  return int64_t(ms) * kTicksPerMillisecond;
}

int64_t SaturatedAdd(int64_t a, int64_t b) {
  int64_t sum;
  // A sum overflows only when both terms have the same sign, so the sign of b tells which end was
  // passed.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

uint64_t Magnitude(int64_t ticks) {
  // Negating as unsigned keeps the lowest int64_t value defined, since its magnitude does not fit
  // the signed type.
  return ticks < 0 ? uint64_t(0) - uint64_t(ticks) : uint64_t(ticks);
}

}  // namespace

// ---- TimeSpan ----------------------------------------------------------------------------------

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return TimeSpan(RoundedToMillisecondTicks(seconds, 1000.0));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
  return TimeSpan(RoundedToMillisecondTicks(minutes, 60'000.0));
}

// Divisions rather than multiplications by a reciprocal: the quotient is the correctly rounded
// value of the span in that unit.
double TimeSpan::TotalHours() const {
  return double(ticks_) / double(kTicksPerHour);
}
double TimeSpan::TotalMinutes() const {
  return double(ticks_) / double(kTicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
  return double(ticks_) / double(kTicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
  return double(ticks_) / double(kTicksPerMillisecond);
}

std::string TimeSpan::ToHhMmSs() const {
  uint64_t t = Magnitude(ticks_);
  char text[16];
  // A span of 25 hours reads "01:00:00", and -90 s reads "00:01:30".
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned(t / kTicksPerHour % 24),
                unsigned(t / kTicksPerMinute % 60), unsigned(t / kTicksPerSecond % 60));
  return text;
}

std::string TimeSpan::ToMmSs() const {
  uint64_t t = Magnitude(ticks_);
  char text[16];
  // Whole hours are lost here: 61 minutes read "01:00".
  std::snprintf(text, sizeof text, "%02u:%02u", unsigned(t / kTicksPerMinute % 60),
                unsigned(t / kTicksPerSecond % 60));
  return text;
}

// ---- DateTime ----------------------------------------------------------------------------------

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < kMinTicks || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
  // Year and month are checked first because the month indexes the table below.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  const int* days = DaysToMonth(year);
  // February 2023 has 59 - 31 = 28 days, so the 29th is refused; in 2024 it is 60 - 31 = 29.
  if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    return std::nullopt;
  int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
                  minute * kTicksPerMinute + second * kTicksPerSecond +
                  millisecond * kTicksPerMillisecond;
  return DateTime(ticks);
}

DateTime DateTime::Now() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  int64_t sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  int64_t wholeSeconds = sinceEpoch / kTicksPerSecond;
  int64_t fraction = sinceEpoch % kTicksPerSecond;
  // Division truncates toward zero, so a time before 1970 leaves a negative remainder. One tick
  // before the epoch gives 0 s and -1, corrected to -1 s and 9,999,999 ticks.
  if (fraction < 0) {
    fraction += kTicksPerSecond;
    --wholeSeconds;
  }
  std::time_t t = std::time_t(wholeSeconds);
  std::tm local{};
  // Without a local conversion the result is the clock's own time, with no zone offset.
  if (!localtime_r(&t, &local)) return DateTime(kUnixEpochTicks + sinceEpoch);
  // Counts the local calendar fields as they read on the wall, which puts the zone offset into the
  // ticks. tm_year counts from 1900 and tm_mon from 0. The part below a second is added back
  // afterwards, as std::tm has no room for it.
  int64_t localSeconds =
      DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86'400 +
      local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return DateTime(localSeconds * kTicksPerSecond + fraction);
}

std::optional<DateTime> DateTime::ParseTicksText(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but not a plus sign.
  bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // Once the plus is removed, from_chars would accept the minus of "+-5", so that pair is refused
  // here.
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int64_t ticks = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // Trailing characters ("12x") and numbers too big for 64 bits both fail here; negative counts
  // get through and are refused by FromTicks.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return FromTicks(ticks);
}

// Peels off whole 400-year, 100-year, 4-year and single-year blocks, leaving in n the zero-based
// day of the year. For 0004-12-31, n is 1460: y1 comes out as 4 and is cut to 3, which leaves 365,
// so the year is 4, the month 12, the day 365 - 335 + 1 = 31 and the day of the year 366.
DateTime::Date DateTime::DatePart() const {
  int n = int(ticks_ / kTicksPerDay);
  int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // Day 146,096 of a cycle divides to 4 because the last century is a day longer than the others.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / kDaysPerYear;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * kDaysPerYear;
  int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* days = DaysToMonth(year);
  int month = 1;
  while (n >= days[month]) ++month;
  return {year, month, n - days[month - 1] + 1, n + 1};
}

int DateTime::Year() const {
  return DatePart().year;
}
int DateTime::Month() const {
  return DatePart().month;
}
int DateTime::Day() const {
  return DatePart().day;
}
int DateTime::DayOfYear() const {
  return DatePart().dayOfYear;
}

DateTime DateTime::Add(TimeSpan span) const {
  // The sum saturates at the 64-bit limits first, so that a huge span cannot wrap round to the
  // wrong end before the clamp to the date range.
  int64_t ticks = SaturatedAdd(ticks_, span.Ticks());
  if (ticks < kMinTicks) return DateTime(kMinTicks);
  if (ticks > kMaxTicks) return DateTime(kMaxTicks);
  return DateTime(ticks);
}

// The rounding applies to the span and not to the sum: adding 0.0004 s changes nothing, and ticks
// below a millisecond already in the date stay.
DateTime DateTime::AddSeconds(double seconds) const {
  return Add(TimeSpan::FromSeconds(seconds));
}

DateTime DateTime::AddMinutes(double minutes) const {
  return Add(TimeSpan::FromMinutes(minutes));
}

std::string DateTime::ToString() const {
  // Splits the date once; Month(), Day() and Year() would each repeat the work.
  Date d = DatePart();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", d.month, d.day, d.year, Hour(),
                Minute(), Second());
  return text;
}

}  // namespace gh
