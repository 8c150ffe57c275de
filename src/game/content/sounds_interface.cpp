// Event and interface sounds: the battle horn, the fanfares, base destruction, coins, buttons
// and cards.
#include <cmath>

#include "game/content/sounds.h"

namespace gh::content {

namespace {

using namespace recipe;
using sound::Filter;
using sound::Layer;
using sound::SoundRecipe;
using sound::Waveform;

// Equal temperament with note 69 at 440 Hz: each semitone multiplies the pitch by the twelfth root
// of two, so 57 gives 220 Hz and 81 gives 880 Hz.
float Note(int midi) {
  return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

// A brassy held note: a filtered saw with a sine under it.
void Brass(SoundRecipe& r, int midi, float at, float hold, float gain) {
  // Start and end pitch are the same, so the note holds steady instead of gliding as the Horn
  // thump does.
  Layer saw = Held(Waveform::Saw, Note(midi), Note(midi), 0.03f, hold, 0.25f, gain, at);
  saw.filter = Filter::LowPass(900, 2200);
  r.layers.push_back(saw);
  // The sine shares the saw's pitch, timing and start, so the two are heard as one note; at 0.6 of
  // the gain it adds body below the saw's edge.
  r.layers.push_back(
      Held(Waveform::Sine, Note(midi), Note(midi), 0.03f, hold, 0.25f, gain * 0.6f, at));
}

// A bell-like note: two partials ringing out.
void Chime(SoundRecipe& r, int midi, float at, float decay, float gain) {
  r.layers.push_back(Tone(Waveform::Sine, Note(midi), Note(midi), 0.002f, decay, gain, at));
  // The upper partial sits an octave up and starts 0.2% sharp before settling: for note 69 it goes
  // from 881.76 Hz to 880. It dies away in 0.6 of the decay, so the end of the ring is the plain
  // lower note.
  r.layers.push_back(Tone(Waveform::Sine, Note(midi + 12) * 1.002f, Note(midi + 12), 0.002f,
                          decay * 0.6f, gain * 0.35f, at));
}

// A low thump under a short pickup note (55), then from 0.26 s a C major chord (60, 64, 67) whose
// upper notes are quieter, so the root leads.
SoundRecipe Horn() {
  SoundRecipe r = Mix({Noise(0.002f, 0.25f, 0.5f, Filter::LowPass(400)),
                       Tone(Waveform::Sine, 110, 50, 0.002f, 0.3f, 0.6f)},
                      0.8f, 21);
  Brass(r, 55, 0.0f, 0.18f, 0.5f);
  Brass(r, 60, 0.26f, 0.55f, 0.55f);
  Brass(r, 64, 0.26f, 0.55f, 0.35f);
  Brass(r, 67, 0.26f, 0.55f, 0.3f);
  return r;
}

// Four rising notes start 0.11 s apart, at 0, 0.11, 0.22 and 0.33, and a brass third lands on top
// at 0.46. With `evolve` the brass holds longer and a sweep and five chimes join in.
SoundRecipe Fanfare(bool evolve) {
  SoundRecipe r = Mix({}, 0.75f, 22);
  const int notes[] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) {
    Layer l = Tone(Waveform::Square, Note(notes[i]), Note(notes[i]), 0.005f, 0.3f, 0.35f,
                   0.11f * float(i));
    l.duty = 0.3f;
    l.filter = Filter::LowPass(3500);
    r.layers.push_back(l);
    r.layers.push_back(Tone(Waveform::Triangle, Note(notes[i]), Note(notes[i]), 0.005f, 0.35f, 0.4f,
                            0.11f * float(i)));
  }
  Brass(r, 72, 0.46f, evolve ? 0.7f : 0.4f, 0.4f);
  Brass(r, 76, 0.46f, evolve ? 0.7f : 0.4f, 0.3f);
  if (evolve) {
    r.layers.push_back(Tone(Waveform::Sine, 400, 1600, 0.3f, 0.5f, 0.25f));
    // Whole-tone steps 84, 86, 88, 90 and 92, starting from 0.5 s to 0.82 s, so they sparkle over
    // the held brass.
    for (int i = 0; i < 5; ++i) Chime(r, 84 + 2 * i, 0.5f + 0.08f * float(i), 0.4f, 0.15f);
  }
  return r;
}

SoundRecipe BaseDestroyed() {
  return Mix({Noise(0.004f, 1.3f, 1.0f, Filter::LowPass(3000, 70)),
              Tone(Waveform::Sine, 75, 24, 0.003f, 1.1f, 1.0f),
              Noise(0.002f, 0.6f, 0.3f, Filter::HighPass(1500), 0.05f, 2200),
              Noise(0.01f, 0.7f, 0.5f, Filter::LowPass(900, 100), 0.25f)},
             0.9f, 23);
}

// `hz` sets the pitch of both tonal layers: at 1600 the square falls from 1600 to 800 Hz while the
// sine goes from 800 to 720. The noise tick is the same for every button.
SoundRecipe Click(float hz, float volume) {
  return Mix({Tone(Waveform::Square, hz, hz * 0.5f, 0.0005f, 0.014f, 0.5f),
              Noise(0.0005f, 0.009f, 0.4f, Filter::HighPass(3000)),
              Tone(Waveform::Sine, hz * 0.5f, hz * 0.45f, 0.001f, 0.04f, 0.4f)},
             volume, 24);
}

// The second chime is a fifth (7 semitones) higher, 0.06 s later and softer, so note 93 is
// answered by 100.
SoundRecipe CoinDing(int midi, float volume) {
  SoundRecipe r = Mix({}, volume, 25);
  Chime(r, midi, 0, 0.4f, 0.6f);
  Chime(r, midi + 7, 0.06f, 0.3f, 0.35f);
  return r;
}

SoundRecipe CardSummon() {
  SoundRecipe r = Mix({Noise(0.25f, 0.35f, 0.6f, Filter::LowPass(500, 5000))}, 0.7f, 26);
  const int chord[] = {72, 76, 79, 84};
  // The chimes enter at 0.35, 0.4, 0.45 and 0.5 s, after the opening of the noise swell, and so
  // close together that they blend into one chord.
  for (int i = 0; i < 4; ++i) Chime(r, chord[i], 0.35f + 0.05f * float(i), 0.6f, 0.3f);
  return r;
}

SoundRecipe CardUpgrade() {
  SoundRecipe r = Mix({Tone(Waveform::Sine, 300, 900, 0.02f, 0.25f, 0.3f)}, 0.7f, 27);
  const int notes[] = {67, 71, 74, 79};
  // Spaced 0.08 s apart, wider than in CardSummon, so these notes are heard as a run over the
  // rising sweep.
  for (int i = 0; i < 4; ++i) Chime(r, notes[i], 0.08f * float(i), 0.35f, 0.45f);
  return r;
}

}  // namespace

// `variant` matters only to three coin sounds: spawn and drop add it as semitones, and collected
// picks a step with it. The other kinds give the same recipe for every variant.
SoundRecipe EventSound(EventSfx kind, int variant) {
  switch (kind) {
    case EventSfx::StartBattle:
      return Horn();
    case EventSfx::WinBattle:
      return Fanfare(false);
    case EventSfx::Evolve:
      return Fanfare(true);
    case EventSfx::BaseDestroyed:
      return BaseDestroyed();
    case EventSfx::TabButtonDown:
      return Click(1600, 0.5f);
    case EventSfx::TabButtonUp:
      return Click(2200, 0.5f);
    case EventSfx::BeveledButtonDown:
      return Click(1100, 0.5f);
    case EventSfx::BeveledButtonUp:
      return Click(1500, 0.5f);
    case EventSfx::CoinSpawn:
      return CoinDing(93 + variant, 0.35f);
    case EventSfx::CoinDrop:
      return CoinDing(86 + variant, 0.55f);
    case EventSfx::CoinFly:
      return Mix({Noise(0.08f, 0.12f, 0.6f, Filter::HighPass(1500, 4000))}, 0.35f, 28);
    case EventSfx::CoinCollected: {
      // A rising third on each clip, so a run of collections chimes up a scale.
      static const int kSteps[] = {84, 88, 91, 96};
      // In C++ the remainder takes the sign of `variant`, so 4 is added before the second
      // remainder to keep the index in 0 to 3: -1 gives -1, then 3, which picks 96.
      return CoinDing(kSteps[((variant % 4) + 4) % 4], 0.5f);
    }
    case EventSfx::CardUpgrade:
      return CardUpgrade();
    case EventSfx::CardSummon:
      return CardSummon();
  }
  // Reached only by a value that has no case above, so such an event still gets a short rising
  // tone.
  return Mix({Tone(Waveform::Triangle, 660, 880, 0.003f, 0.12f, 1)}, 0.4f, 29);
}

}  // namespace gh::content
