// Calendar arithmetic on ticks, and the text forms of dates and countdowns.
#include <gtest/gtest.h>

#include <chrono>

#include <cmath>
#include <ctime>
#include <limits>

#include "engine/date_time.h"

namespace gh {
namespace {

// Builds the dates that the tests below compare with tick counts, text forms and sums. Parts that
// FromParts refuses record a failure and give the default date, so a test carries on instead of
// reading an empty optional.
DateTime Date(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto date = DateTime::FromParts(y, m, d, h, mi, s, ms);
  EXPECT_TRUE(date.has_value()) << y << "-" << m << "-" << d;
  return date.value_or(DateTime());
}

TEST(DateTime, KnownTickCounts) {
  EXPECT_EQ(Date(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(Date(1, 1, 2).Ticks(), kTicksPerDay);
  // 719,162 days lie between 1 January of year 1 and this date, at 864,000,000,000 ticks each.
  EXPECT_EQ(Date(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(Date(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  // The time of day is 47,109.25 seconds, which adds 471,092,500,000 ticks to midnight's count.
  EXPECT_EQ(Date(2024, 2, 29, 13, 5, 9, 250).Ticks(), 638'448'087'092'500'000);
  // A millisecond has 10,000 ticks, so the start of the last one lies 9,999 below the maximum.
  EXPECT_EQ(Date(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::kMaxTicks - 9'999);
}

TEST(DateTime, DayOfYear) {
  struct Case {
    int y, m, d, dayOfYear;
  };
  // The century years pin the leap rule: 1900 has 365 days and 2000 has 366, and 1 March 2100 is
  // day 60 as in a common year.
  const Case cases[] = {
      {2024, 1, 1, 1},     {2024, 2, 29, 60},   {2024, 3, 1, 61},    {2023, 3, 1, 60},
      {2023, 12, 31, 365}, {2024, 12, 31, 366}, {2000, 12, 31, 366}, {1900, 12, 31, 365},
      {2100, 3, 1, 60},    {1, 12, 31, 365},    {9999, 12, 31, 365}, {400, 12, 31, 366},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Date(c.y, c.m, c.d, 23, 59, 59, 999).DayOfYear(), c.dayOfYear)
        << c.y << "-" << c.m << "-" << c.d;
}

// Walks every day of the range: the parts read back from each day's ticks must be the next
// calendar day after the previous one and must build the same ticks again.
TEST(DateTime, EveryDayOfTheRangeRoundTrips) {
  int y = 1, m = 1, d = 1, dayOfYear = 1;
  // The expected calendar is worked out here without DateTime, so a mistake there cannot cancel
  // itself out.
  auto daysIn = [](int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
  };
  // The last day has index 3,652,058; the product stays well within 64 bits.
  for (int64_t day = 0; day * kTicksPerDay <= DateTime::kMaxTicks; ++day) {
    // Noon of the last day is still below kMaxTicks, so the optional holds a value on every pass.
    DateTime t = *DateTime::FromTicks(day * kTicksPerDay + 12 * kTicksPerHour);
    ASSERT_EQ(t.Year(), y) << day;
    ASSERT_EQ(t.Month(), m) << day;
    ASSERT_EQ(t.Day(), d) << day;
    ASSERT_EQ(t.DayOfYear(), dayOfYear) << day;
    ASSERT_EQ(Date(y, m, d, 12).Ticks(), t.Ticks());
    ++dayOfYear;
    // The expected date moves on after the checks: 31 December becomes 1 January and the day of
    // the year starts again at 1.
    if (++d > daysIn(y, m)) {
      d = 1;
      if (++m > 12) m = 1, ++y, dayOfYear = 1;
    }
  }
  // The walk steps once more after 9999-12-31, so ending in year 10000 proves that the whole range
  // was covered.
  EXPECT_EQ(y, 10000);
}

TEST(DateTime, TimeOfDayParts) {
  // 1,234 ticks are 0.1234 ms; they must not disturb the millisecond or the parts above it.
  DateTime t = Date(2024, 7, 4, 23, 59, 58, 7).Add(TimeSpan::FromTicks(1234));
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 58);
  EXPECT_EQ(t.Millisecond(), 7);
}

TEST(DateTime, PartsOutOfRangeAreRefused) {
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 0));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 60));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, -1));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1000));
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));
  EXPECT_TRUE(DateTime::FromTicks(DateTime::kMaxTicks));
}

TEST(DateTime, TicksTextRoundTrips) {
  // The single extra tick would be lost if the text held whole milliseconds.
  DateTime t = Date(2024, 2, 29, 13, 5, 9, 250).Add(TimeSpan::FromTicks(1));
  EXPECT_EQ(t.TicksText(), "638448087092500001");
  EXPECT_EQ(DateTime::ParseTicksText(t.TicksText()), t);
  EXPECT_EQ(DateTime().TicksText(), "0");
  DateTime max = *DateTime::FromTicks(DateTime::kMaxTicks);
  EXPECT_EQ(DateTime::ParseTicksText(max.TicksText()), max);
}

TEST(DateTime, TicksTextThatIsNoTickCountIsRefused) {
  struct Case {
    const char* text;
    std::optional<int64_t> ticks;
  };
  // Surrounding white space, one sign and leading zeros are accepted. "-0" passes because its
  // value is zero, while "-1" lies below the first tick.
  const Case cases[] = {
      {"42", 42},
      {" 42\t\n", 42},
      {"+42", 42},
      {"-0", 0},
      {"0000042", 42},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-1", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"+", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"3155378976000000000", std::nullopt},   // one past the last tick
      {"99999999999999999999", std::nullopt},  // beyond 64 bits
  };
  for (const Case& c : cases) {
    auto parsed = DateTime::ParseTicksText(c.text);
    // Stops the test on a mismatch, so that below both optionals are known to hold a value.
    ASSERT_EQ(parsed.has_value(), c.ticks.has_value()) << '"' << c.text << '"';
    if (parsed) {
      EXPECT_EQ(parsed->Ticks(), *c.ticks) << c.text;
    }
  }
}

TEST(DateTime, DefaultTextForm) {
  // The 999 ms are cut off, not rounded up to second 10.
  EXPECT_EQ(Date(2024, 2, 29, 13, 5, 9, 999).ToString(), "02/29/2024 13:05:09");
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(Date(9999, 12, 31, 23, 59, 59).ToString(), "12/31/9999 23:59:59");
}

TEST(DateTime, DifferencesAndAdditions) {
  DateTime a = Date(2024, 12, 31, 23, 30);
  // 23:30 plus 45 minutes crosses midnight, the month and the year at once.
  DateTime b = a.AddMinutes(45);
  EXPECT_EQ(b, Date(2025, 1, 1, 0, 15));
  EXPECT_EQ((b - a).TotalMinutes(), 45.0);
  EXPECT_EQ((a - b).TotalMinutes(), -45.0);
  EXPECT_EQ((b - a).TotalSeconds(), 2700.0);
  EXPECT_EQ(a.AddSeconds(1.5).AddSeconds(-1.5), a);
  EXPECT_EQ(a.AddSeconds(0.0004), a);  // rounds to whole milliseconds
  EXPECT_EQ(a.AddSeconds(0.0005) - a, TimeSpan::FromTicks(kTicksPerMillisecond));
  // One tick of difference is still seen in minutes.
  EXPECT_GT((a.Add(TimeSpan::FromTicks(1)) - a).TotalMinutes(), 0.0);
  // Sums beyond either end stop at that end instead of wrapping round, even for amounts such as
  // 1e300 seconds that no 64-bit tick count can hold.
  EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
  DateTime max = *DateTime::FromTicks(DateTime::kMaxTicks);
  EXPECT_EQ(max.AddMinutes(1), max);
  EXPECT_EQ(a.AddSeconds(1e300), max);
  EXPECT_EQ(a.AddSeconds(-1e300), DateTime());
}

TEST(DateTime, NowIsTheLocalWallClock) {
  // The same clock Now reads: time() may run a tick behind it and cross a second boundary first.
  auto wall = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  // Readings on both sides of Now bracket it, so the test holds even if a second passes between
  // the calls.
  std::time_t before = wall();
  DateTime now = DateTime::Now();
  std::time_t after = wall();
  std::tm local{};
  localtime_r(&before, &local);
  // tm_year counts from 1900 and tm_mon from 0. The fraction of a second is dropped, hence the
  // extra second allowed below.
  DateTime expected = Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec);
  EXPECT_GE(now, expected);
  EXPECT_LT(now - expected, TimeSpan::FromSeconds(double(after - before) + 1));
}

TEST(TimeSpan, RoundsToTheNearestMillisecondHalvesAwayFromZero) {
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), kTicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -kTicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromSeconds(1799.5).Ticks(), 17'995'000'000);
  EXPECT_EQ(TimeSpan::FromMinutes(15).Ticks(), 15 * kTicksPerMinute);
  EXPECT_EQ(TimeSpan::FromMinutes(1.0 / 120'000).Ticks(), kTicksPerMillisecond);  // half a ms
  // Not-a-number becomes zero, while huge and infinite amounts keep their sign.
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
  EXPECT_GT(TimeSpan::FromSeconds(1e300), TimeSpan::FromTicks(0));
  EXPECT_LT(TimeSpan::FromMinutes(-std::numeric_limits<double>::infinity()), TimeSpan());
}

TEST(TimeSpan, TotalsAndComponents) {
  // 5,407.25 seconds are 1 h 30 min 7 s 250 ms: a total gives the whole span in one unit, a
  // component what the larger units leave over.
  TimeSpan t = TimeSpan::FromSeconds(90 * 60 + 7.25);
  EXPECT_EQ(t.TotalHours(), 1.5 + 7.25 / 3600);
  EXPECT_EQ(t.TotalMinutes(), 90 + 7.25 / 60);
  EXPECT_EQ(t.TotalSeconds(), 5407.25);
  EXPECT_EQ(t.TotalMilliseconds(), 5'407'250.0);
  EXPECT_EQ(t.Hours(), 1);
  EXPECT_EQ(t.Minutes(), 30);
  EXPECT_EQ(t.Seconds(), 7);
  EXPECT_EQ(t.Milliseconds(), 250);
  // The sign goes to each component: -90 s is -1 min and -30 s.
  TimeSpan back = TimeSpan::FromSeconds(-90);
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -30);
  EXPECT_EQ(TimeSpan::FromSeconds(2 * 86400 + 3600).Days(), 2);
}

TEST(TimeSpan, CountdownTextForms) {
  struct Case {
    double seconds;
    const char* hhmmss;
    const char* mmss;
  };
  // The short form drops whole hours, so 5,400 s reads 30:00. Half a second is cut off, as in
  // 29:59.
  const Case cases[] = {
      {0, "00:00:00", "00:00"},
      {0.0004, "00:00:00", "00:00"},
      {59.9996, "00:01:00", "01:00"},  // the millisecond rounding carries into the seconds
      {29 * 60 + 59.5, "00:29:59", "29:59"},
      {30 * 60, "00:30:00", "30:00"},
      {3600, "01:00:00", "00:00"},
      {5400, "01:30:00", "30:00"},
      {23 * 3600 + 59 * 60 + 59, "23:59:59", "59:59"},
      {-90, "00:01:30", "01:30"},  // a countdown run past zero shows its magnitude
  };
  for (const Case& c : cases) {
    TimeSpan t = TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(t.ToHhMmSs(), c.hhmmss) << c.seconds;
    EXPECT_EQ(t.ToMmSs(), c.mmss) << c.seconds;
  }
  // The magnitude of this value does not fit in a signed 64-bit integer. It is 922,337,203,685
  // whole seconds, which leaves 48 min 5 s past the hour.
  EXPECT_EQ(TimeSpan::FromTicks(std::numeric_limits<int64_t>::min()).ToMmSs(), "48:05");
}

}  // namespace
}  // namespace gh
