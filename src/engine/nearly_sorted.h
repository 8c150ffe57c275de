// Sorting a row that is nearly in order already, as a row of moving things is from one step to
// the next.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gh {

// Insertion sort, within a budget of moves that keeps the worst case at n log n: a row far from
// sorted is sorted outright. Stable while the budget lasts.
template <class T, class Less>
void SortNearlySorted(std::vector<T>& row, Less before) {
  size_t budget = 8 * row.size() + 64;
  for (size_t i = 1; i < row.size(); ++i) {
    if (!before(row[i], row[i - 1])) continue;
    const T e = row[i];
    size_t j = i;
    for (; j > 0 && before(e, row[j - 1]) && budget > 0; --j, --budget) row[j] = row[j - 1];
    row[j] = e;
    if (budget == 0) {
      std::sort(row.begin(), row.end(), before);
      return;
    }
  }
}

// The row again from the members it kept in their last order and the newcomers: the kept ones
// sorted as nearly sorted, the newcomers merged in. The kept members are brought up to date in
// the row itself, so that a step writes it once; `kept` tells which of its places they hold.
template <class T, class Less>
void RebuildRow(std::vector<T>& row, const std::vector<uint8_t>& kept, std::vector<T>& fresh,
                Less before) {
  size_t n = 0;
  for (size_t i = 0; i < row.size(); ++i)
    if (kept[i]) row[n++] = row[i];
  row.erase(row.begin() + std::ptrdiff_t(n), row.end());
  SortNearlySorted(row, before);
  std::sort(fresh.begin(), fresh.end(), before);
  const auto middle = row.insert(row.end(), fresh.begin(), fresh.end());
  std::inplace_merge(row.begin(), middle, row.end(), before);
}

}  // namespace gh
