// Sorting by bytes of the key: the order a comparison sort gives, whatever bytes the keys share,
// and equal keys in the order they came.
#include "engine/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/random.h"

namespace gh {
namespace {

struct Item {
  uint64_t first, second;
  int came;  // its place before the sort
  bool operator==(const Item&) const = default;
};

// `n` items whose values are `base` plus up to `spread` (each value below `spread`, 0: all equal).
std::vector<Item> Items(int n, uint64_t base, uint64_t spread, int seed) {
  Random random(seed);
  std::vector<Item> items;
  auto value = [&] {
    if (spread == 0) return base;
    // Three draws so that spreads beyond 32 bits are reached.
    const uint64_t r = uint64_t(random.Range(0, 1 << 30)) << 34 ^
                       uint64_t(random.Range(0, 1 << 30)) << 17 ^
                       uint64_t(random.Range(0, 1 << 30));
    return base + r % spread;
  };
  for (int i = 0; i < n; ++i) {
    const uint64_t f = value();
    items.push_back({f, value(), i});
  }
  return items;
}

const struct Case {
  const char* name;
  int n;
  uint64_t base, spread;
} kCases[] = {
    {"none", 0, 0, 10},
    {"one", 1, 7, 10},
    {"two equal", 2, 7, 0},
    {"many equal keys", 300, 1000, 3},
    {"one varying byte", 500, 0, 256},
    {"serials of a battle", 3000, 12000, 40000},
    {"a spread across byte edges", 2000, 0xfff0, 0x30},
    {"high bytes shared, low ones varying", 1000, uint64_t(0xabcd) << 40, 1 << 20},
    {"near the top of the range", 800, ~uint64_t(0) - 5000, 5000},
    {"the whole width", 800, 0, ~uint64_t(0)},
};

TEST(RadixSort, SortsByTheKeyAndKeepsEqualKeysInTheirOrder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<Item> items = Items(c.n, c.base, c.spread, 3), scratch;
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Item& p, const Item& q) { return p.first < q.first; });
    for (int round = 0; round < 2; ++round) {  // the scratch room used again
      std::vector<Item> sorted = items;
      RadixSortBy(sorted, scratch, [](const Item& i) { return i.first; });
      EXPECT_EQ(sorted, expected);
    }
  }
}

TEST(RadixSort, SortsPairsAsTheirTuplesCompareWideOrNarrow) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<Item> items = Items(c.n, c.base, c.spread, 5), scratch;
    // Pairs found twice, as contacts can be, and a pair of two equal values.
    if (c.n > 4) {
      items.push_back(items[1]);
      items.push_back(items[c.n / 2]);
      items.push_back({items[3].first, items[3].first, -1});
    }
    auto pair = [](const Item& i) { return std::tuple(i.first, i.second); };
    std::vector<Item> expected = items;
    std::sort(expected.begin(), expected.end(),
              [&](const Item& p, const Item& q) { return pair(p) < pair(q); });
    SortByPair(
        items, scratch, [](const Item& i) { return i.first; },
        [](const Item& i) { return i.second; });
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(pair(items[i]), pair(expected[i])) << i;
  }
}

}  // namespace
}  // namespace gh
