// A sound: 16-bit PCM samples, interleaved by channel, shared by every source that plays it.
// The game synthesises its clips at start-up; the backend mixes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gh {

struct AudioClip {
  std::string name;
  std::vector<int16_t> samples;  // frame after frame, one sample per channel in each
  int sampleRate = 44100;
  int channels = 1;

  size_t frameCount() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
  // Seconds; 0 for a clip whose format makes no sense.
  double duration() const {
    return sampleRate > 0 ? double(frameCount()) / double(sampleRate) : 0.0;
  }
};

}  // namespace gh
