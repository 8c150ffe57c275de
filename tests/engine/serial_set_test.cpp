// The set of serials the tweens ask about: the same answers whether it is sealed into bits, too
// spread out for bits, or still being filled.
#include "engine/serial_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gh {
namespace {

TEST(SerialSet, AnswersAsAListOfTheSerialsWouldSealedOrNot) {
  const struct Case {
    const char* name;
    std::vector<uint64_t> serials;
  } cases[] = {
      {"none", {}},
      {"one", {41}},
      {"a run across word edges", {62, 63, 64, 65, 127, 128, 129}},
      {"out of order, twice over", {900, 3, 500, 3, 64, 899}},
      {"serial zero and a neighbour", {0, 1}},
      {"too far apart for bits", {5, 7, uint64_t(1) << 40, (uint64_t(1) << 40) + 1}},
      {"near the top of the range", {~uint64_t(0) - 1, ~uint64_t(0) - 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint64_t> asked = {0, 1, 2, 3, 4, 40, 41, 42, 63, 64, 66, 126, 130, 899, 901};
    for (uint64_t s : c.serials)
      for (uint64_t d : {uint64_t(0), uint64_t(1), ~uint64_t(0)}) asked.push_back(s + d);
    SerialSet set;
    for (int round = 0; round < 2; ++round) {  // the second round after a Clear
      for (uint64_t s : c.serials) set.Add(s);
      for (int sealed = 0; sealed < 2; ++sealed) {
        if (sealed) set.Seal();
        for (uint64_t a : asked)
          EXPECT_EQ(set.Has(a), std::find(c.serials.begin(), c.serials.end(), a) != c.serials.end())
              << a << (sealed ? " sealed" : " filling");
      }
      set.Add(12345);  // unseals: known at once
      EXPECT_TRUE(set.Has(12345));
      set.Seal();
      EXPECT_TRUE(set.Has(12345));
      set.Clear();
      EXPECT_TRUE(set.empty());
      for (uint64_t a : asked) EXPECT_FALSE(set.Has(a)) << a;
    }
  }
}

}  // namespace
}  // namespace gh
