#include "engine/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/sound/mixdown.h"
#include "engine/sound/one_pole_filter.h"
#include "engine/sound/oscillator.h"

namespace gh::sound {

namespace {

size_t Frames(double seconds, int sampleRate) {
  return size_t(std::max(0L, std::lround(seconds * sampleRate)));
}

// A value swept from `from` to `to` over `steps` steps, advanced without a pow per step: a
// constant ratio for exponential sweeps, a constant increment for linear ones.
class Glide {
 public:
  Glide(double from, double to, double steps, Sweep sweep)
      : value_(from), linear_(sweep == Sweep::Linear || from <= 0 || to <= 0) {
    if (steps <= 0) steps = 1;
    step_ = linear_ ? (to - from) / steps : std::pow(to / from, 1.0 / steps);
  }
  double Next() {
    double v = value_;
    value_ = linear_ ? value_ + step_ : value_ * step_;
    return v;
  }

 private:
  double value_, step_;
  bool linear_;
};

// The cutoff moves at a control rate: a one-pole filter cannot tell the steps apart.
constexpr size_t kFilterBlock = 16;

// Each layer's noise gets its own seed, so adding a layer never changes the others.
uint32_t LayerSeed(uint32_t seed, size_t index) {
  return seed ^ (uint32_t(index + 1) * 0x9E3779B9u);
}

// Balance rather than constant power: a centred layer sounds as loud in stereo as in mono.
float PanGain(float pan, int channel) {
  return channel == 0 ? std::min(1.0f, 1.0f - pan) : std::min(1.0f, 1.0f + pan);
}

void AddLayer(const Layer& layer, uint32_t seed, int sampleRate, int channels,
              std::vector<float>& mix) {
  size_t total = mix.size() / size_t(channels);
  size_t start = Frames(layer.offset, sampleRate);
  size_t frames = Frames(layer.envelope.Length(), sampleRate);
  if (start >= total || frames == 0) return;
  frames = std::min(frames, total - start);
  Oscillator osc(layer.wave, layer.duty, seed);
  OnePoleFilter filter(layer.filter.kind);
  double stepsPerLayer = double(layer.envelope.Length()) * sampleRate;
  Glide pitch(layer.startHz, layer.endHz, stepsPerLayer, layer.sweep);
  Glide cutoff(layer.filter.startHz, layer.filter.endHz, stepsPerLayer / kFilterBlock,
               Sweep::Exponential);
  double coefficient = 0;
  float gains[2] = {layer.gain * (channels == 2 ? PanGain(layer.pan, 0) : 1.0f),
                    layer.gain * (channels == 2 ? PanGain(layer.pan, 1) : 1.0f)};
  for (size_t i = 0; i < frames; ++i) {
    if (i % kFilterBlock == 0 && layer.filter.kind != FilterKind::None)
      coefficient = OnePoleFilter::Coefficient(cutoff.Next(), sampleRate);
    float x = osc.Next(pitch.Next(), sampleRate);
    x = filter.Process(x, coefficient) * layer.envelope.LevelAt(float(double(i) / sampleRate));
    float* out = mix.data() + (start + i) * size_t(channels);
    for (int c = 0; c < channels; ++c) out[c] += x * gains[c];
  }
}

void Check(const SoundRecipe& recipe, int sampleRate) {
  if (std::string problem = Validate(recipe, sampleRate); !problem.empty())
    throw std::invalid_argument("sound recipe: " + problem);
}

}  // namespace

std::vector<float> RenderMix(const SoundRecipe& recipe, int sampleRate, int channels) {
  Check(recipe, sampleRate);
  channels = channels == 2 ? 2 : 1;
  std::vector<float> mix(Frames(Duration(recipe), sampleRate) * size_t(channels), 0.0f);
  for (size_t i = 0; i < recipe.layers.size(); ++i)
    AddLayer(recipe.layers[i], LayerSeed(recipe.seed, i), sampleRate, channels, mix);
  return mix;
}

Pcm Render(const SoundRecipe& recipe, int sampleRate) {
  std::vector<float> mix = RenderMix(recipe, sampleRate, recipe.channels);
  return Mixdown(mix, recipe.channels, sampleRate, recipe.volume, recipe.normalize);
}

}  // namespace gh::sound
