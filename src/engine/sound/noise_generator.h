// Seeded white noise, so every synthesised sound is the same on every run and every machine.
#pragma once

#include <cstdint>

namespace gh::sound {

class NoiseGenerator {
 public:
  explicit NoiseGenerator(uint32_t seed) {
    // One round of a 32-bit mix spreads nearby seeds apart; xorshift may not start at zero.
    uint32_t x = seed * 0x9E3779B9u + 0x7F4A7C15u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    state_ = x != 0 ? x : 0x6D2B79F5u;
  }
  // Uniform in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

}  // namespace gh::sound
