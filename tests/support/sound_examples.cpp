/*
 * Builds sounds as plain data: each recipe stacks a few layers, and the example loop plays some of
 * those recipes as instruments. Small helpers fill in a layer, add a filter or shape an envelope,
 * and the recipe functions combine their results. The loop then turns step patterns into timed
 * notes, one track per instrument. Every call builds a fresh value and shares no state, so the
 * functions can be called in any order.
 */
#include "support/sound_examples.h"

namespace gh::sound {

namespace {

// Fields not passed here keep the defaults of Layer; callers that need an offset or a duty set it
// on the returned copy.
Layer Tone(Waveform wave, float startHz, float endHz, Envelope envelope, float gain) {
  Layer layer;
  layer.wave = wave;
  layer.startHz = startHz;
  layer.endHz = endHz;
  layer.envelope = envelope;
  layer.gain = gain;
  return layer;
}

// Works on its own copy, so the layer passed in stays unfiltered.
Layer Filtered(Layer layer, Filter filter) {
  layer.filter = filter;
  return layer;
}

// Zeros in the last three fields leave just the rise and the fall, with no held part.
Envelope Pluck(float attack, float decay) {
  return {attack, decay, 0, 0, 0};
}

}  // namespace

SoundRecipe SwordWhoosh() {
  SoundRecipe r;
  r.seed = 11;
  r.layers.push_back(Filtered(Tone(Waveform::Noise, 0, 0, {0.09f, 0.18f, 0, 0, 0}, 0.9f),
                              Filter::LowPass(600, 3500)));
  r.layers.push_back(Filtered(Tone(Waveform::Noise, 0, 0, {0.07f, 0.15f, 0, 0, 0}, 0.5f),
                              Filter::HighPass(2500, 900)));
  r.normalize = true;
  r.volume = 0.7f;
  return r;
}

SoundRecipe BowTwang() {
  SoundRecipe r;
  r.seed = 12;
  // The triangle layer below starts an octave above this one, 392 against 196, and sags by nearly
  // the same ratio, so the two stay in tune as they fall.
  r.layers.push_back(Filtered(Tone(Waveform::Saw, 196, 174, Pluck(0.002f, 0.35f), 0.7f),
                              Filter::LowPass(2200, 500)));
  r.layers.push_back(Tone(Waveform::Triangle, 392, 350, Pluck(0.002f, 0.2f), 0.3f));
  r.layers.push_back(
      Filtered(Tone(Waveform::Noise, 0, 0, Pluck(0.001f, 0.025f), 0.4f), Filter::HighPass(1500)));
  r.normalize = true;
  r.volume = 0.75f;
  return r;
}

SoundRecipe ExplosionBoom() {
  SoundRecipe r;
  r.seed = 13;
  r.layers.push_back(
      Filtered(Tone(Waveform::Noise, 0, 0, Pluck(0.004f, 0.8f), 1.0f), Filter::LowPass(3000, 120)));
  Layer thump = Tone(Waveform::Sine, 90, 32, Pluck(0.003f, 0.6f), 0.9f);
  r.layers.push_back(thump);
  Layer crackle = Tone(Waveform::Noise, 3000, 600, Pluck(0.002f, 0.3f), 0.25f);
  // Starts after the rumble and the thump have peaked, at 0.004 and 0.003.
  crackle.offset = 0.03f;
  r.layers.push_back(crackle);
  r.normalize = true;
  r.volume = 0.85f;
  return r;
}

SoundRecipe CoinDing() {
  SoundRecipe r;
  r.layers.push_back(Tone(Waveform::Sine, 1319, 1319, Pluck(0.002f, 0.45f), 0.6f));
  Layer upper = Tone(Waveform::Sine, 2637, 2637, Pluck(0.002f, 0.3f), 0.35f);
  // The upper partial enters late yet ends first: 0.06 + 0.002 + 0.3 = 0.362 against 0.452 for the
  // lower one.
  upper.offset = 0.06f;
  r.layers.push_back(upper);
  r.normalize = true;
  r.volume = 0.6f;
  return r;
}

SoundRecipe ButtonClick() {
  SoundRecipe r;
  r.seed = 15;
  r.layers.push_back(Tone(Waveform::Square, 1800, 900, Pluck(0.0005f, 0.012f), 0.5f));
  r.layers.push_back(
      Filtered(Tone(Waveform::Noise, 0, 0, Pluck(0.0005f, 0.008f), 0.4f), Filter::HighPass(3000)));
  r.normalize = true;
  r.volume = 0.5f;
  return r;
}

SoundRecipe KickDrum() {
  SoundRecipe r;
  r.layers.push_back(Tone(Waveform::Sine, 150, 45, Pluck(0.002f, 0.28f), 1.0f));
  r.layers.push_back(
      Filtered(Tone(Waveform::Noise, 0, 0, Pluck(0.001f, 0.01f), 0.3f), Filter::LowPass(2000)));
  r.volume = 0.9f;
  return r;
}

SoundRecipe SnareDrum() {
  SoundRecipe r;
  r.seed = 21;
  r.layers.push_back(
      Filtered(Tone(Waveform::Noise, 0, 0, Pluck(0.001f, 0.16f), 0.6f), Filter::HighPass(1200)));
  r.layers.push_back(Tone(Waveform::Sine, 200, 160, Pluck(0.001f, 0.08f), 0.5f));
  r.volume = 0.6f;
  return r;
}

SoundRecipe HiHat() {
  SoundRecipe r;
  r.seed = 22;
  r.layers.push_back(
      Filtered(Tone(Waveform::Noise, 0, 0, Pluck(0.001f, 0.045f), 0.5f), Filter::HighPass(7000)));
  r.volume = 0.35f;
  return r;
}

SoundRecipe BassVoice() {
  SoundRecipe r;
  r.layers.push_back(Filtered(Tone(Waveform::Saw, 440, 440, {0.005f, 0.08f, 0.6f, 0, 0.06f}, 0.6f),
                              Filter::LowPass(900, 500)));
  // Half the saw's frequency, so the sine sits an octave below it.
  r.layers.push_back(Tone(Waveform::Sine, 220, 220, {0.005f, 0.08f, 0.7f, 0, 0.06f}, 0.5f));
  r.volume = 0.5f;
  return r;
}

SoundRecipe LeadVoice() {
  SoundRecipe r;
  Layer square = Tone(Waveform::Square, 440, 440, Pluck(0.003f, 0.18f), 0.5f);
  square.duty = 0.25f;
  r.layers.push_back(Filtered(square, Filter::LowPass(4000)));
  r.volume = 0.3f;
  return r;
}

namespace {

// One bar's notes: `pattern` holds a note per step, -1 for a rest.
void AddBar(Track& track, int bar, const std::vector<int>& pattern, float lengthSteps,
            float velocity) {
  // The pattern's size is also the bar's length, so every bar of a track needs the same size to
  // stay aligned. With 16 steps, step 4 of bar 2 lands at 2 * 16 + 4 = 36. An empty pattern adds
  // nothing.
  int steps = int(pattern.size());
  for (int s = 0; s < steps; ++s)
    if (pattern[size_t(s)] >= 0)
      track.notes.push_back({bar * steps + s, pattern[size_t(s)], lengthSteps, velocity});
}

// Repeats one bar unchanged, with the pan at 0 until a caller moves it.
Track Drums(SoundRecipe voice, const std::vector<int>& bar, int bars, float gain) {
  Track track{std::move(voice), {}, gain, 0};
  for (int b = 0; b < bars; ++b) AddBar(track, b, bar, 0, 1);
  return track;
}

}  // namespace

MusicPattern ExampleMusic() {
  MusicPattern m;
  m.bpm = 112;
  m.volume = 0.6f;  // leaves the kick-and-bass peaks just short of the soft clip
  // Set before the tracks, which read it. It must not exceed 4, the number of entries in roots and
  // chords.
  m.bars = 4;
  // X must not be negative, or AddBar would take it for a rest.
  constexpr int X = kVoiceNote, _ = -1;
  m.tracks.push_back(
      Drums(KickDrum(), {X, _, _, _, _, _, _, X, X, _, _, _, _, _, _, _}, m.bars, 1));
  m.tracks.push_back(
      Drums(SnareDrum(), {_, _, _, _, X, _, _, _, _, _, _, _, X, _, _, _}, m.bars, 1));
  Track hats = Drums(HiHat(), {X, _, X, _, X, _, X, _, X, _, X, _, X, _, X, X}, m.bars, 1);
  hats.pan = 0.3f;
  m.tracks.push_back(std::move(hats));

  // A minor, F, C, G: roots walking in eighths, the lead climbing each chord in sixteenths.
  const int roots[4] = {45, 41, 48, 43};
  // The C chord has its fifth at the bottom, 67, which keeps the lead close to the neighbouring
  // chords.
  const int chords[4][3] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
  Track bass{BassVoice(), {}, 1, -0.1f};
  Track lead{LeadVoice(), {}, 1, 0.25f};
  for (int b = 0; b < m.bars; ++b) {
    int r = roots[b];
    // Notes fall on even steps and last 1.5, leaving half a step of gap. Bar 0 plays 45, 45, 57,
    // 45, 45, 52, 57, 52: root, octave and fifth.
    AddBar(bass, b, {r, _, r, _, r + 12, _, r, _, r, _, r + 7, _, r + 12, _, r + 7, _}, 1.5f, 1);
    std::vector<int> arp;
    // Each group of four goes up the chord and back to its middle note, and the second half of the
    // bar is an octave higher. Bar 0 gives 69, 72, 76, 72 twice, then 81, 84, 88, 84 twice.
    for (int s = 0; s < 16; ++s)
      arp.push_back(chords[b][(s % 4 == 3) ? 1 : s % 4] + (s >= 8 ? 12 : 0));
    AddBar(lead, b, arp, 0, 0.8f);
  }
  m.tracks.push_back(std::move(bass));
  m.tracks.push_back(std::move(lead));
  return m;
}

}  // namespace gh::sound
