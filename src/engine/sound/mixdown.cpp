#include "engine/sound/mixdown.h"

#include <algorithm>
#include <cmath>

namespace gh::sound {

namespace {
constexpr float kKnee = 0.75f;
}

float SoftClip(float x) {
  float m = std::fabs(x);
  if (m <= kKnee) return x;
  // tanh keeps slope 1 at the knee, so the bend adds no corner of its own.
  float bent = kKnee + (1.0f - kKnee) * std::tanh((m - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, x);
}

Pcm Mixdown(const std::vector<float>& mix, int channels, int sampleRate, float volume,
            bool normalize) {
  float gain = volume;
  if (normalize) {
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    gain = peak > 0 ? volume / peak : 0.0f;
  }
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = channels;
  pcm.samples.resize(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    float y = std::clamp(SoftClip(mix[i] * gain), -1.0f, 1.0f);
    if (!std::isfinite(y)) y = 0;
    // Rounds half away from zero, as lround would, without its library call.
    float scaled = y * 32767.0f;
    pcm.samples[i] = int16_t(scaled >= 0 ? scaled + 0.5f : scaled - 0.5f);
  }
  return pcm;
}

}  // namespace gh::sound
