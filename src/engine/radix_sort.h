// Sorting long lists by whole-number keys in passes over the keys' bytes, least significant
// first, skipping the bytes that every key shares. A crowded step begins tens of thousands of
// contacts, whose serials span a few bytes: a handful of passes over the list instead of a
// comparison sort's branchy log n.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace gh {

// Stable: items with equal keys keep their order. `scratch` is room kept between calls.
template <class T, class Key>
void RadixSortBy(std::vector<T>& items, std::vector<T>& scratch, Key key) {
  if (items.size() < 2) return;
  uint64_t common = ~uint64_t(0), any = 0;
  for (const T& t : items) {
    const uint64_t k = key(t);
    common &= k;
    any |= k;
  }
  const uint64_t varying = common ^ any;
  scratch.resize(items.size());
  for (int shift = 0; shift < 64; shift += 8) {
    if (!(varying >> shift & 0xffu)) continue;
    std::array<size_t, 256> places{};
    for (const T& t : items) ++places[key(t) >> shift & 0xffu];
    size_t at = 0;
    for (size_t& p : places) at += std::exchange(p, at);
    for (const T& t : items) scratch[places[key(t) >> shift & 0xffu]++] = t;
    items.swap(scratch);
  }
}

// Sorted by (first, second), both unsigned. A long list whose two ranges fit one 64-bit key side
// by side (serials always do in practice) is radix sorted; a short one, or one too wide, by
// comparison. Items with equal pairs may come in any order.
template <class T, class First, class Second>
void SortByPair(std::vector<T>& items, std::vector<T>& scratch, First first, Second second) {
  // Below this the passes' fixed cost outweighs what they save.
  constexpr size_t kRadixFrom = 256;
  uint64_t low = UINT64_MAX, high = 0;
  if (items.size() >= kRadixFrom)
    for (const T& t : items)
      for (const uint64_t v : {uint64_t(first(t)), uint64_t(second(t))}) {
        low = std::min(low, v);
        high = std::max(high, v);
      }
  const int bits = items.size() >= kRadixFrom ? std::bit_width(high - low) : 64;
  if (2 * bits > 64) {
    std::sort(items.begin(), items.end(), [&](const T& p, const T& q) {
      return std::tuple(first(p), second(p)) < std::tuple(first(q), second(q));
    });
    return;
  }
  RadixSortBy(items, scratch, [&](const T& t) {
    return (uint64_t(first(t)) - low) << bits | (uint64_t(second(t)) - low);
  });
}

}  // namespace gh
