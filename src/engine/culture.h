// Number and date texts in one culture's conventions, written once for the whole game.
#pragma once

#include <string>
#include <string_view>

namespace gh {

struct Culture {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  std::string negativeSign = "-";

  static Culture Invariant() { return {}; }
  // From the process locale's numeric conventions (LC_NUMERIC / LANG); the invariant culture
  // for C, POSIX and C.UTF-8, or when no locale is set. The process locale is left as it was.
  static Culture FromEnvironment();
  // A locale's numeric conventions (localeconv's thousands_sep and decimal_point) as a culture;
  // an empty decimal point keeps ".". An empty group separator means the locale groups nothing.
  static Culture FromSeparators(std::string_view thousandsSep, std::string_view decimalPoint);
  // Whether a locale name ("de_DE.UTF-8") names a language, as opposed to C, POSIX or C.UTF-8.
  static bool NamesLanguage(std::string_view localeName);
  // The culture every text form uses unless given another; tests pin it.
  static const Culture& Current();
  static void SetCurrent(const Culture& c);
};

// Every form: not-a-number and the infinities read "NaN", "Infinity" and "-Infinity" (with the
// culture's minus sign); a value that rounds to zero reads without a minus sign.

// "{0:N0}" and "{0:N1}": group separators, 0 or 1 decimals. The value is first rounded to 15
// significant digits, then to the decimals, halves away from zero. Decimals outside 0..99 are
// taken as the nearest of the two.
std::string FormatN(double value, int decimals, const Culture& c = Culture::Current());
// "F2" and friends: fixed decimals, no group separators, same rounding as FormatN.
std::string FormatF(double value, int decimals, const Culture& c = Culture::Current());
// General form: 7 significant digits for 32-bit floats, 15 for 64-bit, trailing zeros dropped,
// exponent form ("1.5E+08", "1E-05") when the exponent is at least the precision or below -4.
std::string FormatGeneral(float value, const Culture& c = Culture::Current());
std::string FormatGeneral(double value, const Culture& c = Culture::Current());
// A 32-bit integer in decimal with the culture's minus sign.
std::string FormatInt(long long value, const Culture& c = Culture::Current());

}  // namespace gh
