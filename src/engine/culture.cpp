#include "engine/culture.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gh {

namespace {

// A decimal number the way the number texts work on it: the value is 0.d1d2d3... × 10^scale,
// with no trailing zeros among the digits; zero has no digits at all. Rounding happens on these
// decimal digits, never on the binary value, so 0.45 with one decimal reads 0.5.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

// The value correctly rounded to `precision` significant digits (printf's %e does that).
DecimalNumber ToDecimal(double value, int precision) {
  DecimalNumber n;
  n.negative = std::signbit(value);
  if (value == 0) return n;
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", precision - 1, std::fabs(value));
  const char* e = std::strchr(text, 'e');
  for (const char* p = text; p != e; ++p)
    if (*p >= '0' && *p <= '9') n.digits += *p;
  n.scale = std::atoi(e + 1) + 1;
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  return n;
}

// Keeps the first `count` digits, rounding the rest off with halves away from zero. A number
// that rounds to nothing becomes a zero without a sign.
void RoundDigits(DecimalNumber& n, int count) {
  int size = int(n.digits.size());
  int i = std::clamp(count, 0, size);
  if (i == count && i < size && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      n.digits[0] = '1';
      i = 1;
      ++n.scale;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  n.digits.resize(i);
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
}

// The digit at position `index`, counted from the first significant digit; '0' outside them.
char DigitAt(const DecimalNumber& n, int index) {
  return index >= 0 && index < int(n.digits.size()) ? n.digits[index] : '0';
}

std::string IntegerPart(const DecimalNumber& n, const std::string* groupSeparator) {
  if (n.scale <= 0) return "0";
  std::string out;
  for (int i = 0; i < n.scale; ++i) {
    if (groupSeparator && i > 0 && (n.scale - i) % 3 == 0) out += *groupSeparator;
    out += DigitAt(n, i);
  }
  return out;
}

bool NonFinite(double value, const Culture& c, std::string* text) {
  if (std::isnan(value)) {
    *text = "NaN";
  } else if (std::isinf(value)) {
    *text = value < 0 ? c.negativeSign + "Infinity" : "Infinity";
  } else {
    return false;
  }
  return true;
}

std::string FormatFixed(double value, int decimals, const Culture& c, bool grouped) {
  std::string text;
  if (NonFinite(value, c, &text)) return text;
  decimals = std::clamp(decimals, 0, 99);
  DecimalNumber n = ToDecimal(value, 15);
  RoundDigits(n, n.scale + decimals);
  if (n.negative) text += c.negativeSign;
  text += IntegerPart(n, grouped ? &c.groupSeparator : nullptr);
  if (decimals > 0) {
    text += c.decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += DigitAt(n, n.scale + i);
  }
  return text;
}

std::string Exponent(int exponent, const Culture& c) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", std::abs(exponent));
  return "E" + (exponent < 0 ? c.negativeSign : std::string("+")) + digits;
}

std::string FormatGeneralDigits(double value, int precision, const Culture& c) {
  std::string text;
  if (NonFinite(value, c, &text)) return text;
  DecimalNumber n = ToDecimal(value, precision);
  if (n.digits.empty()) return "0";
  bool scientific = n.scale > precision || n.scale < -3;
  int pointAt = scientific ? 1 : n.scale;  // digits before the decimal separator
  if (n.negative) text += c.negativeSign;
  if (pointAt > 0) {
    for (int i = 0; i < pointAt; ++i) text += DigitAt(n, i);
  } else {
    text += '0';
  }
  if (pointAt < int(n.digits.size())) {
    text += c.decimalSeparator;
    for (int i = pointAt; i < int(n.digits.size()); ++i) text += DigitAt(n, i);
  }
  if (scientific) text += Exponent(n.scale - 1, c);
  return text;
}

Culture& CurrentCulture() {
  static Culture current;
  return current;
}

}  // namespace

Culture Culture::FromSeparators(std::string_view thousandsSep, std::string_view decimalPoint) {
  Culture c;
  c.groupSeparator = std::string(thousandsSep);
  if (!decimalPoint.empty()) c.decimalSeparator = std::string(decimalPoint);
  return c;
}

bool Culture::NamesLanguage(std::string_view localeName) {
  if (localeName.empty() || localeName == "C" || localeName == "POSIX") return false;
  return !localeName.starts_with("C.");
}

Culture Culture::FromEnvironment() {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = before ? before : "C";
  Culture culture = Invariant();
  const char* name = std::setlocale(LC_NUMERIC, "");
  if (name && NamesLanguage(name)) {
    const std::lconv* conventions = std::localeconv();
    culture = FromSeparators(conventions->thousands_sep, conventions->decimal_point);
  }
  // Our own formatting and any library parsing numbers expect the locale it had before.
  std::setlocale(LC_NUMERIC, saved.c_str());
  return culture;
}

const Culture& Culture::Current() {
  return CurrentCulture();
}

void Culture::SetCurrent(const Culture& c) {
  CurrentCulture() = c;
}

std::string FormatN(double value, int decimals, const Culture& c) {
  return FormatFixed(value, decimals, c, true);
}

std::string FormatF(double value, int decimals, const Culture& c) {
  return FormatFixed(value, decimals, c, false);
}

// A 32-bit float is widened to 64 bits exactly and then taken to 7 digits, so 1.1f reads 1.1.
std::string FormatGeneral(float value, const Culture& c) {
  return FormatGeneralDigits(double(value), 7, c);
}

std::string FormatGeneral(double value, const Culture& c) {
  return FormatGeneralDigits(value, 15, c);
}

std::string FormatInt(long long value, const Culture& c) {
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  return value < 0 ? c.negativeSign + digits : digits;
}

}  // namespace gh
