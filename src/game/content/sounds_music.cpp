// The music: a light march in A minor that turns to C major and back, eight bars at 100 bpm.
// Soft plucked lead, round bass, a quiet pad and brushed drums; it sits under the battle sounds.
#include "game/content/sounds.h"

namespace gh::content {

namespace {

using namespace recipe;
using sound::Filter;
using sound::Layer;
using sound::MusicPattern;
using sound::NoteEvent;
using sound::SoundRecipe;
using sound::Track;
using sound::Waveform;

// Fills the recipe field by field from the layers as given. Voices that pass no seed share seed 1;
// the brush and the snare have their own.
SoundRecipe Plain(std::initializer_list<Layer> layers, float volume, uint32_t seed = 1) {
  SoundRecipe r;
  r.layers = layers;
  r.volume = volume;
  r.seed = seed;
  return r;
}

// Both layers are written at 440 Hz, which is note 69. The square is quieter and decays sooner, so
// it colours the pluck and leaves the triangle to ring.
SoundRecipe LeadVoice() {
  Layer tri = Tone(Waveform::Triangle, 440, 440, 0.004f, 0.32f, 0.7f);
  Layer sq = Tone(Waveform::Square, 440, 440, 0.004f, 0.18f, 0.18f);
  sq.duty = 0.25f;
  sq.filter = Filter::LowPass(2600, 900);
  return Plain({tri, sq}, 0.32f);
}

SoundRecipe BassVoice() {
  Layer body = Tone(Waveform::Sine, 440, 440, 0.005f, 0.1f, 0.7f);
  body.envelope = {0.005f, 0.08f, 0.6f, 0, 0.08f};
  Layer edge = Tone(Waveform::Triangle, 880, 880, 0.005f, 0.1f, 0.25f);
  // Replaces the envelope Tone made with the body's, so the octave-higher edge rises and falls
  // together with it.
  edge.envelope = body.envelope;
  return Plain({body, edge}, 0.42f);
}

SoundRecipe PadVoice() {
  Layer a = Tone(Waveform::Saw, 440, 440, 0.25f, 0.3f, 0.35f);
  a.envelope = {0.25f, 0.3f, 0.7f, 0, 0.5f};
  a.filter = Filter::LowPass(900);
  // Copied after the envelope and filter are set, so the two saws differ in pitch alone; 1.5 Hz
  // apart, they beat 1.5 times a second at the written pitch.
  Layer b = a;
  b.startHz = b.endHz = 441.5f;  // a slow beat between the two
  return Plain({a, b}, 0.1f);
}

SoundRecipe Kick() {
  return Plain({Tone(Waveform::Sine, 140, 48, 0.002f, 0.22f, 1.0f),
                Noise(0.001f, 0.01f, 0.2f, Filter::LowPass(1800))},
               0.45f);
}

SoundRecipe Brush() {
  return Plain({Noise(0.004f, 0.09f, 0.5f, Filter::HighPass(4500))}, 0.13f, 31);
}

SoundRecipe Snare() {
  return Plain({Noise(0.002f, 0.14f, 0.6f, Filter::HighPass(1400)),
                Tone(Waveform::Sine, 210, 170, 0.001f, 0.07f, 0.4f)},
               0.22f, 32);
}

// One bar of sixteen steps; -1 rests.
void Bar(Track& t, int bar, std::initializer_list<int> steps, float length, float velocity = 1) {
  int s = 0;
  for (int note : steps) {
    // A rest adds no event but still moves `s` on, so position in the list is the timing: entry 5
    // of bar 2 lands on step 37. A list shorter than sixteen leaves the end of the bar silent; a
    // longer one runs into the next bar.
    if (note >= 0) t.notes.push_back(NoteEvent{bar * 16 + s, note, length, velocity});
    ++s;
  }
}

}  // namespace

MusicPattern MainTheme() {
  MusicPattern m;
  m.bpm = 100;
  // At 100 bpm a step lasts 0.15 s, a bar 2.4 s and the eight bars 19.2 s. Bar and the pad loop
  // have 16 steps a bar written in, so changing this or beatsPerBar means changing them too.
  m.stepsPerBeat = 4;
  m.beatsPerBar = 4;
  m.bars = 8;
  m.channels = 2;
  m.volume = 0.7f;

  // Chords: Am, F, C, G, Am, F, G, E.
  const int roots[] = {45, 41, 48, 43, 45, 41, 43, 40};
  // One row per bar, in the order of `roots`. The chords are inverted where needed to stay between
  // 53 and 64, so the pad moves little from bar to bar: C is 55, 60, 64 with its fifth lowest. The
  // 56 in the last row is the G sharp that pulls back to A minor.
  const int chords[][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},
                           {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {56, 59, 64}};

  Track lead{LeadVoice(), {}, 1.0f, 0.15f};
  const int r = -1;
  Bar(lead, 0, {69, r, 72, r, 76, r, 74, 72, 69, r, r, r, 67, r, 69, r}, 0);
  Bar(lead, 1, {65, r, 69, r, 72, r, 71, 69, 65, r, r, r, 64, r, 65, r}, 0);
  Bar(lead, 2, {67, r, 72, r, 76, r, 79, r, 76, r, 74, r, 72, r, r, r}, 0);
  Bar(lead, 3, {71, r, 74, r, 79, r, 77, 76, 74, r, r, r, 71, r, 74, r}, 0);
  Bar(lead, 4, {76, r, 74, r, 72, r, 74, 76, 69, r, r, r, 72, r, 76, r}, 0);
  Bar(lead, 5, {77, r, 76, r, 74, r, 72, r, 69, r, 72, r, 74, r, r, r}, 0);
  Bar(lead, 6, {74, r, 71, r, 67, r, 71, 74, 79, r, 77, r, 74, r, 71, r}, 0);
  Bar(lead, 7, {68, r, 71, r, 76, r, r, r, 74, r, 71, r, 68, r, r, r}, 0);

  Track bass{BassVoice(), {}, 1.0f, -0.1f};
  for (int b = 0; b < 8; ++b) {
    int n = roots[b];
    // Root, octave and fifth fall on steps 0, 3 and 6, then again on 8, 11 and 14. For the first
    // bar's 45 that is 45, 57, 52, twice.
    Bar(bass, b, {n, r, r, n + 12, r, r, n + 7, r, n, r, r, n + 12, r, r, n + 7, r}, 1.6f, 0.9f);
  }

  Track pad{PadVoice(), {}, 1.0f, 0};
  // Pushed directly because the three notes of a chord share one step, and Bar places one note per
  // step.
  for (int b = 0; b < 8; ++b)
    for (int note : chords[b]) pad.notes.push_back(NoteEvent{b * 16, note, 14, 0.8f});

  Track kick{Kick(), {}, 1.0f, 0};
  Track snare{Snare(), {}, 1.0f, 0.05f};
  Track brush{Brush(), {}, 1.0f, -0.2f};
  for (int b = 0; b < 8; ++b) {
    // Every drum hit is note 69, the 440 Hz reference. The kick takes beats one and three, the
    // snare two and four, and the brush every other step with an extra hit on step 15 to lead into
    // the next bar.
    Bar(kick, b, {69, r, r, r, r, r, r, r, 69, r, r, r, r, r, r, r}, 0);
    Bar(snare, b, {r, r, r, r, 69, r, r, r, r, r, r, r, 69, r, r, r}, 0, 0.8f);
    Bar(brush, b, {69, r, 69, r, 69, r, 69, r, 69, r, 69, r, 69, r, 69, 69}, 0, 0.7f);
  }

  // The braces copy the tracks, so every note must be in place before this line.
  m.tracks = {lead, bass, pad, kick, snare, brush};
  return m;
}

}  // namespace gh::content
