#include "engine/sound/oscillator.h"

#include <cmath>

namespace gh::sound {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// Polynomial band-limited step: smooths the jump of a square or saw over one sample on each
// side, which removes most of the aliasing whine of naive edges at high pitches.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double hz, double sampleRate) {
  double dt = hz / sampleRate;
  double t = phase_;
  double value = 0;
  bool smooth = dt > 0 && dt < 0.5;
  switch (wave_) {
    case Waveform::Sine:
      value = std::sin(kTwoPi * t);
      break;
    case Waveform::Square:
      value = t < duty_ ? 1.0 : -1.0;
      if (smooth) value += PolyBlep(t, dt) - PolyBlep(std::fmod(t + 1.0 - duty_, 1.0), dt);
      break;
    case Waveform::Saw:
      value = 2.0 * t - 1.0;
      if (smooth) value -= PolyBlep(t, dt);
      break;
    case Waveform::Triangle:
      value = 1.0 - 4.0 * std::fabs(t - 0.5);
      break;
    case Waveform::Noise:
      if (dt <= 0 || dt >= 1) held_ = noise_.Next();  // a fresh value every sample
      value = held_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    phase_ -= std::floor(phase_);
    if (wave_ == Waveform::Noise) held_ = noise_.Next();
  }
  return float(value);
}

}  // namespace gh::sound
