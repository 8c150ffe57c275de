// Keeps a mix under a ceiling below full scale without flattening its peaks: the gain comes down
// smoothly just before a loud peak arrives (it looks that far ahead, at the price of the same
// delay) and recovers slowly after it. Below the ceiling the signal passes unchanged, only
// delayed.
#pragma once

#include <cstddef>
#include <vector>

namespace gh {

class Limiter {
 public:
  static constexpr float kCeiling = 0.891f;  // -1 dBFS
  static constexpr float kLookahead = 0.0015f;
  static constexpr float kRelease = 0.15f;

  Limiter(int sampleRate, int channels, float lookaheadSeconds = kLookahead,
          float releaseSeconds = kRelease, float ceiling = kCeiling);

  // `frames` frames of `channels` interleaved samples, full scale 1, limited in place.
  void Process(float* interleaved, size_t frames);

  int channels() const { return channels_; }
  // How many frames late a sample comes out.
  size_t latencyFrames() const { return delayFrames_; }
  float ceiling() const { return ceiling_; }

 private:
  int channels_;
  size_t delayFrames_;  // L
  float ceiling_;
  float recover_;  // share of the way back to unity gain taken each frame

  // The last L + 1 frames' needs, for a window that holds both a frame and the L frames after it.
  std::vector<float> need_;
  std::vector<float> held_;
  double heldSum_;
  size_t at_ = 0;
  float hold_ = 1;
  std::vector<float> delay_;  // L frames
  size_t delayAt_ = 0;
};

}  // namespace gh
