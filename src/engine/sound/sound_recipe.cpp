/*
 * Evaluates a layer's envelope, measures how long a recipe lasts and checks that it can be
 * rendered. Validate goes from the recipe's own settings to each layer and its envelope, and
 * returns the first problem found. Total length is tested last, when the times it adds up are
 * known to be finite and non-negative.
 */
#include "engine/sound/sound_recipe.h"

#include <algorithm>
#include <cmath>

namespace gh::sound {

// Takes each stage's length off t, so t is always counted from the start of the current stage. The
// strict comparisons skip a stage of length 0, which also avoids dividing by it. With attack 0.1,
// decay 0.2 and sustain 0.5, t = 0.2 leaves 0.1 of decay: u = 0.5 and the level is 0.5 + 0.5 *
// 0.25 = 0.625.
float Envelope::LevelAt(float t) const {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  t -= attack;
  if (t < decay) {
    float u = 1.0f - t / decay;
    return sustain + (1.0f - sustain) * u * u;
  }
  t -= decay;
  if (t < hold) return sustain;
  t -= hold;
  if (t < release) {
    float u = 1.0f - t / release;
    return sustain * u * u;
  }
  return 0;
}

// A recipe without layers lasts 0 seconds and passes Validate.
float Duration(const SoundRecipe& recipe) {
  float end = 0;
  for (const Layer& layer : recipe.layers)
    end = std::max(end, layer.offset + layer.envelope.Length());
  return end;
}

namespace {

bool Finite(float v) {
  return std::isfinite(v);
}

std::string CheckEnvelope(const Envelope& e) {
  for (float v : {e.attack, e.decay, e.sustain, e.hold, e.release})
    if (!Finite(v) || v < 0) return "envelope times and level must be non-negative numbers";
  if (e.sustain > 1) return "envelope sustain must be at most 1";
  return {};
}

std::string CheckLayer(const Layer& layer) {
  if (!Finite(layer.startHz) || !Finite(layer.endHz) || layer.startHz < 0 || layer.endHz < 0)
    return "pitch must be a non-negative number";
  // Noise is exempt because a pitch of 0 has a meaning there.
  if (layer.wave != Waveform::Noise && layer.sweep == Sweep::Exponential &&
      (layer.startHz <= 0 || layer.endHz <= 0))
    return "an exponential sweep needs pitches above 0 Hz";
  if (!Finite(layer.duty) || layer.duty <= 0 || layer.duty >= 1)
    return "square duty must lie strictly between 0 and 1";
  if (std::string e = CheckEnvelope(layer.envelope); !e.empty()) return e;
  // A negative gain is allowed; it flips the layer's sign in the mix.
  if (!Finite(layer.gain)) return "gain is not a number";
  if (!Finite(layer.offset) || layer.offset < 0) return "offset must be a non-negative number";
  if (!Finite(layer.pan) || layer.pan < -1 || layer.pan > 1) return "pan must lie in [-1, 1]";
  const Filter& f = layer.filter;
  // Cutoffs are ignored when the layer has no filter.
  if (f.kind != FilterKind::None &&
      (!Finite(f.startHz) || !Finite(f.endHz) || f.startHz <= 0 || f.endHz <= 0))
    return "filter cutoff must be above 0 Hz";
  return {};
}

}  // namespace

std::string Validate(const SoundRecipe& recipe, int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000)
    return "sample rate " + std::to_string(sampleRate) + " must lie in [8000, 192000]";
  if (recipe.channels != 1 && recipe.channels != 2)
    return "channels must be 1 or 2, not " + std::to_string(recipe.channels);
  if (!Finite(recipe.volume) || recipe.volume < 0) return "volume must be a non-negative number";
  for (size_t i = 0; i < recipe.layers.size(); ++i)
    if (std::string e = CheckLayer(recipe.layers[i]); !e.empty())
      return "layer " + std::to_string(i) + ": " + e;
  // Finite times can still add up to infinity, which fails this test as well.
  if (!(Duration(recipe) <= kMaxRecipeSeconds))
    return "lasts longer than " + std::to_string(int(kMaxRecipeSeconds)) + " s";
  return {};
}

}  // namespace gh::sound
