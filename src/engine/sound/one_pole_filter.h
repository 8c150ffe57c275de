// A one-pole low-pass or high-pass filter (6 dB per octave) whose cutoff may move every sample.
#pragma once

#include <cmath>

#include "engine/sound/sound_recipe.h"

namespace gh::sound {

class OnePoleFilter {
 public:
  explicit OnePoleFilter(FilterKind kind) : kind_(kind) {}

  // The smoothing coefficient for a cutoff; worth keeping while the cutoff stays put.
  static double Coefficient(double cutoffHz, double sampleRate) {
    constexpr double kTwoPi = 6.283185307179586476925;
    return 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate);
  }

  float Process(float x, double coefficient) {
    if (kind_ == FilterKind::None) return x;
    low_ += coefficient * (double(x) - low_);
    return kind_ == FilterKind::LowPass ? float(low_) : float(double(x) - low_);
  }

 private:
  FilterKind kind_;
  double low_ = 0;
};

}  // namespace gh::sound
