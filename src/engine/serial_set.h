// A set of object serials gathered between two updates and then asked about many times: the
// tweens ask of every target whether it was let go. Once sealed, an answer is a range check and
// a bit, not a search.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gh {

class SerialSet {
 public:
  void Add(uint64_t serial) {
    serials_.push_back(serial);
    sealed_ = false;
  }
  bool empty() const { return serials_.empty(); }

  // Gets the set ready for many questions; Add unseals it.
  void Seal() {
    if (sealed_) return;
    sealed_ = true;
    ClearBits();
    if (serials_.empty()) return;
    const auto [lo, hi] = std::minmax_element(serials_.begin(), serials_.end());
    const uint64_t words = (*hi - *lo) / 64 + 1;
    if (words > kMaxWords) {
      // Spread too thin for bits: searched.
      std::sort(serials_.begin(), serials_.end());
      sorted_ = true;
      return;
    }
    base_ = *lo;
    last_ = *hi;
    bits_.resize(std::max(bits_.size(), size_t(words)));
    for (uint64_t s : serials_) bits_[(s - base_) / 64] |= uint64_t(1) << ((s - base_) % 64);
    used_ = size_t(words);
  }

  bool Has(uint64_t serial) const {
    if (serials_.empty()) return false;
    if (!sealed_) return std::find(serials_.begin(), serials_.end(), serial) != serials_.end();
    if (sorted_) return std::binary_search(serials_.begin(), serials_.end(), serial);
    if (serial < base_ || serial > last_) return false;
    return bits_[(serial - base_) / 64] >> ((serial - base_) % 64) & 1;
  }

  void Clear() {
    serials_.clear();
    ClearBits();
    sealed_ = false;
  }

 private:
  // 512 KB of bits at most: 4 million serials from the oldest released object to the newest.
  static constexpr uint64_t kMaxWords = uint64_t(1) << 16;

  void ClearBits() {
    std::fill(bits_.begin(), bits_.begin() + ptrdiff_t(used_), 0);
    used_ = 0;
    sorted_ = false;
  }

  std::vector<uint64_t> serials_;
  std::vector<uint64_t> bits_;  // bit i: serial base_ + i; the first used_ words are in use
  size_t used_ = 0;
  uint64_t base_ = 0, last_ = 0;
  bool sealed_ = false;
  bool sorted_ = false;
};

}  // namespace gh
