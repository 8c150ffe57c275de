// Number texts: 15-digit rounding first, then decimal rounding with halves away from zero.
#include <gtest/gtest.h>

#include "scoped_env.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "engine/culture.h"

namespace gh {
namespace {

// Checks how numbers become text under a given culture. Each table row passes through FormatN,
// FormatF or FormatGeneral and is compared with the exact string expected, so digits, separators,
// signs and exponents are all pinned at once. The two constants here supply the cultures: the
// invariant one for the digit rules, the German one, with point and comma swapped, for the
// separator rules. The last tests touch state shared by the whole process, the environment, the C
// locale and the current culture, and must leave it as they found it.
const Culture kInvariant = Culture::Invariant();
const Culture kGerman = Culture::FromSeparators(".", ",");

// One value and decimal count with both expected texts; n and f may differ only in the group
// separators.
struct FixedCase {
  double value;
  int decimals;
  const char* n;  // FormatN
  const char* f;  // FormatF
};

// A result whose digits all round to zero loses its minus sign: -0.04 to one decimal is "0.0".
// Rounding can also carry into a new group, as 999.96 to one decimal becomes "1,000.0".
TEST(Culture, FixedDecimalForms) {
  const double inf = std::numeric_limits<double>::infinity();
  const FixedCase cases[] = {
      {0, 0, "0", "0"},
      {999, 0, "999", "999"},
      {999.4, 0, "999", "999"},
      {999.6, 0, "1,000", "1000"},
      {1000.0, 1, "1,000.0", "1000.0"},
      {0.05, 1, "0.1", "0.1"},
      {0.45, 1, "0.5", "0.5"},  // 0.45 is 0.4499999... in binary, 0.450000000000000 at 15 digits
      {2.5, 0, "3", "3"},
      {-2.5, 0, "-3", "-3"},
      {0.5, 0, "1", "1"},
      {0.4, 0, "0", "0"},
      {-0.4, 0, "0", "0"},
      {-0.04, 1, "0.0", "0.0"},
      {-0.0, 2, "0.00", "0.00"},
      {-1500, 0, "-1,500", "-1500"},
      {1234567.891, 0, "1,234,568", "1234568"},
      {1.2345678, 1, "1.2", "1.2"},
      {999.96, 1, "1,000.0", "1000.0"},
      {1, 2, "1.00", "1.00"},
      {1.005, 2, "1.01", "1.01"},  // binary 1.00499999999999989..., 15 digits make it a half
      {0.0004, 1, "0.0", "0.0"},
      {123, 3, "123.000", "123.000"},
      // Digits past the 15th are gone before rounding, then zeros fill the integer part.
      {123456789012345678.0, 0, "123,456,789,012,346,000", "123456789012346000"},
      {1e21, 0, "1,000,000,000,000,000,000,000", "1000000000000000000000"},
      {std::nan(""), 1, "NaN", "NaN"},
      {inf, 0, "Infinity", "Infinity"},
      {-inf, 0, "-Infinity", "-Infinity"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatN(c.value, c.decimals, kInvariant), c.n) << c.value << " N" << c.decimals;
    EXPECT_EQ(FormatF(c.value, c.decimals, kInvariant), c.f) << c.value << " F" << c.decimals;
  }
}

TEST(Culture, LargeValuesGroupEveryThreeDigits) {
  std::string text = FormatN(1e308, 0, kInvariant);
  // 1e308 has 309 digits, and a separator stands before every third digit from the right except at
  // the very front: 308 / 3 gives 102.
  EXPECT_EQ(text.size(), 309u + 102u);
  EXPECT_EQ(text.substr(0, 8), "100,000,");
  // All 15 significant digits are nines here, so the first rounding must leave them alone and not
  // carry up to 1E+15.
  EXPECT_EQ(FormatN(9.99999999999999e14, 1, kInvariant), "999,999,999,999,999.0");
}

struct GeneralCase {
  double value;
  const char* text;
};

// Plain digits serve from 0.0001 up to below 1e15; outside that the exponent form takes over, with
// a signed exponent of at least two digits.
TEST(Culture, GeneralFormOfDoublesHas15Digits) {
  const GeneralCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {1200, "1200"},
      {0.1, "0.1"},
      {-12.5, "-12.5"},
      {110.00000014901161, "110.000000149012"},
      {1.0 / 3.0, "0.333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {1e100, "1E+100"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-05"},
      {1e-7, "1E-07"},
      {-2.5e-10, "-2.5E-10"},
      {5e-324, "4.94065645841247E-324"},
      {999999999999999.9, "1E+15"},  // rounds up into the next decade, then exponent form
      {std::nan(""), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const GeneralCase& c : cases) EXPECT_EQ(FormatGeneral(c.value, kInvariant), c.text);
}

TEST(Culture, GeneralFormOfFloatsHas7Digits) {
  struct FloatCase {
    // The field must stay a float so that the float overload is chosen; widened to double, 1.1f
    // would show 15 digits, 1.10000002384186.
    float value;
    const char* text;
  };
  const FloatCase cases[] = {
      {1.1f, "1.1"},
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {12.5f, "12.5"},
      {40, "40"},
      {1.25f, "1.25"},
      {1234567, "1234567"},
      {12345678, "1.234568E+07"},
      {1e7f, "1E+07"},
      {16777216, "1.677722E+07"},
      {3.4028235e38f, "3.402823E+38"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},
      {-0.0f, "0"},
      {0.3333333f, "0.3333333"},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(FormatGeneral(c.value, kInvariant), c.text);
}

TEST(Culture, SeparatorsAndSignComeFromTheCulture) {
  Culture odd = Culture::FromSeparators("'", ",");
  // FromSeparators takes no sign, so it is set by hand.
  odd.negativeSign = "~";
  EXPECT_EQ(FormatN(-1234567.25, 1, kGerman), "-1.234.567,3");
  EXPECT_EQ(FormatN(-1234567.25, 1, odd), "~1'234'567,3");
  EXPECT_EQ(FormatF(-1234.5, 2, kGerman), "-1234,50");
  EXPECT_EQ(FormatGeneral(1.5f, kGerman), "1,5");
  // The culture's sign is used twice, before the number and inside the exponent.
  EXPECT_EQ(FormatGeneral(-2.5e-10, odd), "~2,5E~10");
  EXPECT_EQ(FormatInt(-42, odd), "~42");
  EXPECT_EQ(FormatN(1234.5, 0, Culture::FromSeparators("", ".")), "1235");
}

TEST(Culture, Integers) {
  EXPECT_EQ(FormatInt(0, kInvariant), "0");
  EXPECT_EQ(FormatInt(2147483647, kInvariant), "2147483647");
  EXPECT_EQ(FormatInt(-2147483648LL, kInvariant), "-2147483648");
  // The lowest value has no positive counterpart in long long, so simply negating it before
  // writing the digits would overflow.
  EXPECT_EQ(FormatInt(std::numeric_limits<long long>::min(), kInvariant), "-9223372036854775808");
}

TEST(Culture, FromSeparatorsKeepsAPointWhenTheLocaleGivesNone) {
  Culture c = Culture::FromSeparators(",", "");
  EXPECT_EQ(c.decimalSeparator, ".");
  EXPECT_EQ(c.groupSeparator, ",");
  EXPECT_EQ(c.negativeSign, "-");
}

TEST(Culture, OnlyLocaleNamesWithALanguageCount) {
  for (const char* name : {"", "C", "POSIX", "C.UTF-8", "C.utf8"})
    EXPECT_FALSE(Culture::NamesLanguage(name)) << name;
  // A language alone is enough; territory, encoding and modifier are optional.
  for (const char* name : {"en_US.UTF-8", "de_DE", "de_DE.UTF-8@euro", "fr"})
    EXPECT_TRUE(Culture::NamesLanguage(name)) << name;
}

using testing::ScopedEnv;

TEST(Culture, EnvironmentWithoutALanguageGivesTheInvariantCulture) {
  // LC_ALL outranks LC_NUMERIC and LANG, so this one variable decides whatever else the machine
  // sets.
  ScopedEnv all("LC_ALL", "C.UTF-8");
  Culture c = Culture::FromEnvironment();
  EXPECT_EQ(c.groupSeparator, ",");
  EXPECT_EQ(c.decimalSeparator, ".");
  // A null name only asks for the locale. Reading the environment must not leave it changed, since
  // printf and strtod follow it throughout the process.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(Culture, GermanEnvironmentSwapsTheSeparators) {
  ScopedEnv all("LC_ALL", "de_DE.UTF-8");
  // A failed setlocale returns null and changes nothing, so skipping needs no clean-up.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  // The probe above switched the locale; without this reset the final check would see the probe's
  // change.
  std::setlocale(LC_NUMERIC, "C");
  Culture c = Culture::FromEnvironment();
  EXPECT_EQ(c.groupSeparator, ".");
  EXPECT_EQ(c.decimalSeparator, ",");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(Culture, CurrentStartsInvariantAndCanBePinned) {
  const Culture before = Culture::Current();
  EXPECT_EQ(before.groupSeparator, ",");
  // With no culture argument, FormatN uses the current one.
  EXPECT_EQ(FormatN(1234.5, 1), "1,234.5");
  Culture::SetCurrent(kGerman);
  EXPECT_EQ(FormatN(1234.5, 1), "1.234,5");
  // Later tests in the same process share the current culture. The EXPECT checks do not return
  // early, so this line is reached even when one fails.
  Culture::SetCurrent(before);
}

}  // namespace
}  // namespace gh
