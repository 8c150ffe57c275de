// Sorting a row that is nearly in order already, as a row of moving things is from one step to
// the next.
#pragma once

#include <algorithm>
#include <cstddef>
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

}  // namespace gh
