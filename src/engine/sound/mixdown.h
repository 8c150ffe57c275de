// From a float mix to 16-bit PCM: volume or normalisation, then a soft clip so nothing wraps or
// flattens into a harsh square.
#pragma once

#include <vector>

#include "engine/sound/pcm.h"

namespace gh::sound {

// Identity up to 0.75 of full scale, then bends smoothly towards full scale without reaching it.
float SoftClip(float x);

// `mix` holds frames * channels interleaved floats where 1 is full scale.
Pcm Mixdown(const std::vector<float>& mix, int channels, int sampleRate, float volume,
            bool normalize);

}  // namespace gh::sound
