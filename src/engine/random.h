// The one random generator of a scene. Deterministic for a seed on every platform:
// integer ranges exclude their upper bound, float ranges include both bounds.
#pragma once

#include <cstdint>

namespace gh {

class Random {
 public:
  explicit Random(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextU32();
  // [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // [min, max], both included.
  float Range(float minInclusive, float maxInclusive);
  // [0, 1], both included.
  float Value();

 private:
  uint32_t s_[4];
};

}  // namespace gh
