// Taking many entries out of a list at once. The entries to go are named by keys that rise along
// the list (their places in it, or an order they carry), so one walk from the first of them
// closes every gap, where erasing them one by one would shift the rest of the list each time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace gh {

// Drops from `items` every entry whose key(entry, place) is among `gone`, keeping the others in
// their order; the keys must rise along `items`. `gone` may name a key twice; it is emptied.
template <class T, class K, class Key>
void EraseByRisingKeys(std::vector<T>& items, std::vector<K>& gone, Key key) {
  if (gone.empty()) return;
  std::sort(gone.begin(), gone.end());
  // The first place whose key is not below the first to go: nothing before it moves.
  size_t lo = 0, hi = items.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (key(items[mid], mid) < gone.front())
      lo = mid + 1;
    else
      hi = mid;
  }
  size_t out = lo;
  auto next = gone.begin();
  for (size_t in = lo; in < items.size(); ++in) {
    const K k = key(items[in], in);
    while (next != gone.end() && *next < k) ++next;
    if (next != gone.end() && *next == k) continue;
    if (out != in) items[out] = std::move(items[in]);
    ++out;
  }
  items.erase(items.begin() + std::ptrdiff_t(out), items.end());
  gone.clear();
}

}  // namespace gh
