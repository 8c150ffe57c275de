#include "game/managers/common.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/culture.h"

namespace gh {

namespace {

std::array<std::string, 100> BuildSuffixes() {
  std::array<std::string, 100> s;
  size_t k = 0;
  for (const char* big : {"K", "M", "B", "T"}) s[k++] = big;
  for (char c = 'a'; c <= 'z'; ++c) s[k++] = std::string(2, c);
  // Then pairs of two different letters with the second after the first, stopping after "cx".
  for (char first = 'a'; k < s.size(); ++first)
    for (char second = char(first + 1); second <= 'z' && k < s.size(); ++second)
      s[k++] = std::string{first, second};
  return s;
}

// The band of a price: the logarithm to base 1000, rounded down to a 32-bit integer; both
// infinities give the lowest integer and not-a-number gives 0.
int32_t Band(double price) {
  const double q = std::log(price) / std::log(1000.0);
  if (std::isnan(q)) return 0;
  if (std::isinf(q)) return INT32_MIN;
  return static_cast<int32_t>(std::floor(q));
}

}  // namespace

const std::array<std::string, 100> Common::bigNumberSuffixes = BuildSuffixes();
std::string Common::lastPriceText;
std::vector<double> Common::bigNumbers;

void Common::creatBigNumbers() {
  bigNumbers.assign(bigNumberSuffixes.size(), 0);
  for (size_t k = 0; k < bigNumbers.size(); ++k)
    bigNumbers[k] = std::pow(1000.0, static_cast<double>(k + 1));
}

// The band is chosen before rounding, so 999.6 becomes "1,000" and 999,960 becomes "1,000.0K".
std::string Common::ConvertPrice(double price) {
  std::string text;
  if (price >= 0 && price < 1000 && price == std::floor(price)) {
    // A hit-point bar's number on every hit: a whole number under a thousand has no suffix, no
    // separator and no rounding, so its digits are the text.
    text = std::to_string(int(price));
  } else if (const int32_t n = Band(price); n <= 0) {
    text = FormatN(price, 0);
  } else {
    if (bigNumbers.empty()) creatBigNumbers();
    // Beyond the table (1e303 and more) the last suffix stays and the number grows.
    const size_t k = std::min(static_cast<size_t>(n), bigNumbers.size()) - 1;
    text = FormatN(price / bigNumbers[k], 1) + bigNumberSuffixes[k];
  }
  lastPriceText = text;
  return text;
}

}  // namespace gh
