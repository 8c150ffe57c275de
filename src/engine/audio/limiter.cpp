#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace gh {

Limiter::Limiter(int sampleRate, int channels, float lookaheadSeconds, float releaseSeconds,
                 float ceiling)
    : channels_(std::max(1, channels)),
      delayFrames_(size_t(std::max(1.0f, std::round(lookaheadSeconds * float(sampleRate))))),
      ceiling_(ceiling),
      recover_(1.0f - std::exp(-1.0f / std::max(1.0f, releaseSeconds * float(sampleRate)))),
      need_(delayFrames_ + 1, 1.0f),
      held_(delayFrames_ + 1, 1.0f),
      heldSum_(double(delayFrames_ + 1)),
      delay_(delayFrames_ * size_t(channels_), 0.0f) {}

// A frame comes out L frames after it went in, times the mean of the last L + 1 held gains. Each
// held gain is at most the least gain any frame of its window needs, and every one of those
// windows holds the frame coming out, so the mean never lets it past the ceiling; the mean also
// turns the gain's fall into a ramp instead of a step.
void Limiter::Process(float* x, size_t frames) {
  const size_t ch = size_t(channels_);
  const size_t window = need_.size();
  for (size_t f = 0; f < frames; ++f, x += ch) {
    float peak = 0;
    for (size_t c = 0; c < ch; ++c) {
      if (!std::isfinite(x[c])) x[c] = 0;
      peak = std::max(peak, std::fabs(x[c]));
    }
    need_[at_] = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    const float least = *std::min_element(need_.begin(), need_.end());
    hold_ = std::min(least, hold_ + (1.0f - hold_) * recover_);
    heldSum_ += double(hold_) - double(held_[at_]);
    held_[at_] = hold_;
    if (++at_ == window) {
      at_ = 0;
      heldSum_ = 0;  // summed afresh now and then, so rounding never builds up
      for (float h : held_) heldSum_ += double(h);
    }
    const float gain = float(heldSum_ / double(window));

    float* late = &delay_[delayAt_ * ch];
    for (size_t c = 0; c < ch; ++c) {
      const float out = late[c] * gain;
      late[c] = x[c];
      x[c] = std::clamp(out, -ceiling_, ceiling_);
    }
    if (++delayAt_ == delayFrames_) delayAt_ = 0;
  }
}

}  // namespace gh
