// One voice's waveform, advanced a sample at a time at a frequency that may change every sample.
#pragma once

#include <cstdint>

#include "engine/sound/noise_generator.h"
#include "engine/sound/sound_recipe.h"

namespace gh::sound {

class Oscillator {
 public:
  Oscillator(Waveform wave, float duty, uint32_t noiseSeed)
      : wave_(wave), duty_(duty), noise_(noiseSeed), held_(noise_.Next()) {}

  // The next sample in [-1, 1] at `hz`, then one sample step of phase.
  float Next(double hz, double sampleRate);

 private:
  Waveform wave_;
  double duty_;
  double phase_ = 0;  // [0, 1); double so long sweeps do not drift
  NoiseGenerator noise_;
  float held_;
};

}  // namespace gh::sound
