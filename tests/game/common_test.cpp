// Big-number text: the suffix table and the band chosen before rounding.
#include "game/managers/common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/culture.h"

namespace gh {
namespace {

class CommonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Culture::Current();
    Culture::SetCurrent(Culture::Invariant());
    Common::creatBigNumbers();
  }
  void TearDown() override { Culture::SetCurrent(saved_); }
  Culture saved_;
};

TEST_F(CommonTest, SuffixTableRunsFromKToCx) {
  const auto& s = Common::bigNumberSuffixes;
  struct Case {
    size_t k;
    const char* suffix;
  };
  for (Case c : {Case{0, "K"}, Case{1, "M"}, Case{2, "B"}, Case{3, "T"}, Case{4, "aa"},
                 Case{29, "zz"}, Case{30, "ab"}, Case{54, "az"}, Case{55, "bc"}, Case{78, "bz"},
                 Case{79, "cd"}, Case{99, "cx"}}) {
    EXPECT_EQ(s[c.k], c.suffix) << c.k;
  }
  EXPECT_EQ(std::set<std::string>(s.begin(), s.end()).size(), 100u);
  ASSERT_EQ(Common::bigNumbers.size(), 100u);
  EXPECT_EQ(Common::bigNumbers[0], 1000.0);
  EXPECT_EQ(Common::bigNumbers[99], std::pow(1000.0, 100.0));
}

TEST_F(CommonTest, ConvertPriceInTheInvariantCulture) {
  struct Case {
    double price;
    const char* text;
  };
  for (Case c : {
           Case{0, "0"}, Case{0.4, "0"}, Case{999, "999"}, Case{999.4, "999"},
           Case{999.6, "1,000"},  // the band is chosen before rounding
           Case{1000, "1.0K"}, Case{1500, "1.5K"}, Case{1234567, "1.2M"}, Case{999960, "1,000.0K"},
           Case{2.5e15, "2.5aa"}, Case{4e93, "4.0ab"}, Case{3e300, "3.0cx"},
           Case{-1500, "-1,500"},     // negative values never get a suffix
           Case{1e303, "1,000.0cx"},  // beyond the table the last suffix stays
       }) {
    EXPECT_EQ(Common::ConvertPrice(c.price), c.text) << c.price;
  }
}

// Whole numbers under a thousand take a short way; the text is the one the rounding rules make.
TEST_F(CommonTest, WholeNumbersUnderAThousandReadAsTheRoundingRulesWriteThem) {
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(Common::ConvertPrice(i), FormatN(i, 0)) << i;
  for (double price : {-0.0, 0.5, 998.5, 999.0000001, 999.5, -1.0, -999.0, 1e-300})
    EXPECT_EQ(Common::ConvertPrice(price), FormatN(price, 0)) << price;
  Culture c;
  c.negativeSign = "\u2212";
  c.groupSeparator = ".";
  Culture::SetCurrent(c);
  for (double price : {-0.0, 7.0, 999.0, 999.7, -3.0}) {
    EXPECT_EQ(Common::ConvertPrice(price), FormatN(price, 0)) << price;
    EXPECT_EQ(Common::lastPriceText, FormatN(price, 0)) << price;
  }
}

TEST_F(CommonTest, ConvertPriceUsesTheCurrentCulture) {
  Culture c;
  c.groupSeparator = ".";
  c.decimalSeparator = ",";
  c.negativeSign = "\u2212";
  Culture::SetCurrent(c);
  EXPECT_EQ(Common::ConvertPrice(1500), "1,5K");
  EXPECT_EQ(Common::ConvertPrice(999.6), "1.000");
  EXPECT_EQ(Common::ConvertPrice(-1500), "\u22121.500");
}

TEST_F(CommonTest, TheLastTextIsKept) {
  Common::ConvertPrice(1500);
  Common::ConvertPrice(42);
  EXPECT_EQ(Common::lastPriceText, "42");
}

TEST_F(CommonTest, ValuesTheGameDoesNotProduceStillGiveAText) {
  EXPECT_EQ(Common::ConvertPrice(std::nan("")), "NaN");
  EXPECT_EQ(Common::ConvertPrice(HUGE_VAL), "Infinity");
  Common::bigNumbers.clear();  // before the table is built, it is built on first need
  EXPECT_EQ(Common::ConvertPrice(2500), "2.5K");
}

}  // namespace
}  // namespace gh
