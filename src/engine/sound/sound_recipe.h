// A short sound described as layers of oscillators, each shaped by a pitch sweep, a filter and an
// envelope, and mixed together. Rendered once at start-up (see synth.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gh::sound {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class Sweep { Linear, Exponential };

// Attack rises linearly from silence to full; decay falls to `sustain`, held for `hold` seconds;
// release falls to silence. Decay and release follow (1 - u)^2, the quick-then-slow fall of a
// struck or plucked thing. A sound without a sustained part leaves sustain, hold and release at 0.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.2f;
  float sustain = 0;
  float hold = 0;
  float release = 0;

  float Length() const { return attack + decay + hold + release; }
  // Level in [0, 1] at `t` seconds after the layer starts; 0 from Length() on.
  float LevelAt(float t) const;
};

enum class FilterKind { None, LowPass, HighPass };

// A one-pole filter whose cutoff sweeps (exponentially) from `startHz` to `endHz` over the layer.
struct Filter {
  FilterKind kind = FilterKind::None;
  float startHz = 1000, endHz = 1000;

  static Filter LowPass(float hz) { return {FilterKind::LowPass, hz, hz}; }
  static Filter LowPass(float fromHz, float toHz) { return {FilterKind::LowPass, fromHz, toHz}; }
  static Filter HighPass(float hz) { return {FilterKind::HighPass, hz, hz}; }
  static Filter HighPass(float fromHz, float toHz) { return {FilterKind::HighPass, fromHz, toHz}; }
};

struct Layer {
  Waveform wave = Waveform::Sine;
  float duty = 0.5f;  // square: fraction of the period spent high
  // Pitch sweeps from startHz to endHz over the envelope's length. For noise the pitch is the
  // rate at which a new random value is drawn; 0 draws one every sample (plain white noise).
  float startHz = 440, endHz = 440;
  Sweep sweep = Sweep::Exponential;
  Envelope envelope;
  float gain = 1;
  float offset = 0;  // seconds after the sound starts
  Filter filter;
  float pan = 0;  // -1 left .. 1 right; used when the recipe is stereo
};

struct SoundRecipe {
  std::vector<Layer> layers;
  int channels = 1;   // 1 or 2
  uint32_t seed = 1;  // for the noise layers
  // With normalize the loudest sample is brought to `volume` of full scale; without, `volume`
  // simply scales the mix. Either way a soft clip keeps every sample inside the 16-bit range.
  float volume = 1;
  bool normalize = false;
};

// The longest a recipe may last, so a slip in a number cannot ask for minutes of samples.
inline constexpr float kMaxRecipeSeconds = 30;

// Seconds from the start to the end of the last layer's envelope.
float Duration(const SoundRecipe& recipe);

// Empty when the recipe can be rendered at `sampleRate`; otherwise what is wrong, naming the layer.
std::string Validate(const SoundRecipe& recipe, int sampleRate = 44100);

}  // namespace gh::sound
