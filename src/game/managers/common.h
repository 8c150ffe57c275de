// Big-number text: coin amounts, prices and hit points as short labels. Below 1000 a number is
// written in full with group separators; from 1000 on as one decimal and the suffix of its
// power of 1000 (1500 gives "1.5K", 2.5e15 gives "2.5aa").
#pragma once

#include <array>
#include <string>
#include <vector>

namespace gh {

class Common {
 public:
  Common() = delete;

  // Entry k names 1000 to the power k + 1: K, M, B, T, then aa to zz, ab to az, bc to bz,
  // cd to cx.
  static const std::array<std::string, 100> bigNumberSuffixes;
  // The text made by the last ConvertPrice.
  static std::string lastPriceText;
  // Entry k is 1000 to the power k + 1; built by creatBigNumbers.
  static std::vector<double> bigNumbers;

  static void creatBigNumbers();
  static std::string ConvertPrice(double price);
};

}  // namespace gh
