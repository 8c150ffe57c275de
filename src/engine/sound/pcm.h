// A rendered clip: signed 16-bit samples, interleaved when stereo, ready for the mixer.
#pragma once

#include <cstdint>
#include <vector>

namespace gh::sound {

struct Pcm {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // frames * channels, left first when stereo

  int Frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
  double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

}  // namespace gh::sound
