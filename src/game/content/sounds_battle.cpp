// Strikes and impacts: one recipe per attack kind and per impact kind. A variant is the same
// sound a little higher or lower, with other noise, so repeated blows do not sound stamped out.
#include <cmath>

#include "game/content/sounds.h"

namespace gh::content {

namespace {

using namespace recipe;
using sound::Filter;
using sound::Layer;
using sound::SoundRecipe;
using sound::Waveform;

// Pitch of every tonal layer times `k`, noise filters too.
SoundRecipe Pitched(SoundRecipe r, float k, uint32_t seed) {
  // `r` is a copy, so the recipe is changed freely. Envelopes, offsets and gains stay as they are:
  // a variant moves in pitch but keeps its timing and balance.
  for (Layer& l : r.layers) {
    // Noise() stores its rate as both start and end. A rate of 2500 at `k` 1.06 becomes 2650,
    // while a rate of 0 stays 0.
    if (l.wave != Waveform::Noise || l.startHz > 0) {
      l.startHz *= k;
      l.endHz *= k;
    }
    // Filters move for tonal layers as well, so the brightness of a filtered saw or square follows
    // its pitch.
    l.filter.startHz *= k;
    l.filter.endHz *= k;
  }
  // Replaces the seed of 1 that Mix gives by default; without this the variants would share one
  // seed.
  r.seed = seed;
  return r;
}

// The low-pass sweeps from `lowHz` to `highHz` while the high-pass sweeps the opposite way. Attack
// and decay split `length`: for 0.22 s the main layer rises for 0.099 s and falls for 0.121 s.
SoundRecipe Whoosh(float lowHz, float highHz, float length, float volume) {
  return Mix({Noise(length * 0.45f, length * 0.55f, 0.9f, Filter::LowPass(lowHz, highHz)),
              Noise(length * 0.4f, length * 0.5f, 0.35f, Filter::HighPass(highHz, lowHz))},
             volume);
}

// Three layers start together: a short high click, noise closing from `body` down to 200 Hz, and a
// falling sine. `thump` is the gain of that sine, not its pitch. It fades in 0.8 of `length`, so
// 0.2 s for the rifle's 0.25 s.
SoundRecipe Crack(float body, float length, float thump, float volume) {
  return Mix({Noise(0.001f, 0.03f, 1.0f, Filter::HighPass(1500)),
              Noise(0.002f, length, 0.8f, Filter::LowPass(body, 200)),
              Tone(Waveform::Sine, 140, 45, 0.002f, length * 0.8f, thump)},
             volume);
}

// Gives the recipe at its authored pitch and volume; AttackSound adds the variant and the crowd
// level. Layers with an offset start later than the others, which is how a swing comes before its
// ring.
SoundRecipe Attack(AttackSfx kind) {
  switch (kind) {
    case AttackSfx::Punch:
      return Mix({Tone(Waveform::Sine, 150, 55, 0.002f, 0.14f, 1.0f),
                  Noise(0.001f, 0.05f, 0.6f, Filter::LowPass(900))},
                 0.8f);
    // The ring enters at 0.1 s, inside the 0.15 s swish, so the two overlap with no gap. Its
    // second sine is a fifth above the first, 3150 against 2100 Hz.
    case AttackSfx::SwordSmall:
      return Mix({Noise(0.05f, 0.1f, 0.8f, Filter::LowPass(900, 4500)),
                  Tone(Waveform::Sine, 2100, 2050, 0.002f, 0.25f, 0.22f, 0.1f),
                  Tone(Waveform::Sine, 3150, 3100, 0.002f, 0.18f, 0.12f, 0.1f)},
                 0.7f);
    case AttackSfx::Knife:
      return Mix({Noise(0.03f, 0.06f, 0.8f, Filter::HighPass(2000, 5000)),
                  Tone(Waveform::Triangle, 2600, 2400, 0.001f, 0.05f, 0.25f, 0.07f)},
                 0.6f);
    case AttackSfx::WoodBlunt:
      return Mix({Tone(Waveform::Triangle, 330, 210, 0.001f, 0.09f, 0.9f),
                  Tone(Waveform::Sine, 170, 120, 0.002f, 0.14f, 0.7f),
                  Noise(0.001f, 0.04f, 0.4f, Filter::LowPass(1800))},
                 0.8f);
    case AttackSfx::Throw:
      return Whoosh(350, 1800, 0.22f, 0.6f);
    // The sine stays exactly an octave above the saw through the whole fall, 240 to 180 against
    // 120 to 90 Hz; change both together to keep them fused.
    case AttackSfx::LaserSword:
      return Mix(
          {WithFilter(Tone(Waveform::Saw, 120, 90, 0.02f, 0.3f, 0.7f), Filter::LowPass(2500, 600)),
           Tone(Waveform::Sine, 240, 180, 0.02f, 0.3f, 0.5f),
           Noise(0.06f, 0.12f, 0.3f, Filter::LowPass(800, 3000))},
          0.7f);
    // The two sines cross, one rising from 420 to 860 Hz and the other falling from 640 to 320.
    case AttackSfx::BrainWaves:
      return Mix({Tone(Waveform::Sine, 420, 860, 0.05f, 0.35f, 0.6f),
                  Tone(Waveform::Sine, 640, 320, 0.05f, 0.35f, 0.5f),
                  Tone(Waveform::Triangle, 900, 1400, 0.1f, 0.25f, 0.25f, 0.08f)},
                 0.6f);
    // The metal tones wait until 0.18 s, near the end of the 0.22 s swish, and lie an octave
    // apart.
    case AttackSfx::SwordBig:
      return Mix({Noise(0.08f, 0.14f, 0.9f, Filter::LowPass(400, 2200)),
                  WithFilter(Tone(Waveform::Square, 620, 600, 0.001f, 0.3f, 0.3f, 0.18f),
                             Filter::LowPass(3000, 900)),
                  Tone(Waveform::Sine, 1240, 1230, 0.001f, 0.3f, 0.2f, 0.18f)},
                 0.8f);
    case AttackSfx::QuantumMelee:
      return Mix({WithFilter(Tone(Waveform::Square, 90, 40, 0.003f, 0.3f, 0.8f),
                             Filter::LowPass(1200, 300)),
                  Tone(Waveform::Sine, 1400, 200, 0.002f, 0.2f, 0.4f),
                  Noise(0.002f, 0.08f, 0.4f, Filter::LowPass(2000))},
                 0.8f);
    case AttackSfx::Rifle:
      return Crack(2600, 0.25f, 0.7f, 0.85f);
    case AttackSfx::Automatic: {
      SoundRecipe r = Crack(2400, 0.08f, 0.5f, 0.8f);
      // Adds two more shots, giving three at 0, 0.075 and 0.15 s and nine layers in all. The loop
      // binds to the `layers` member of a temporary recipe, which keeps that whole recipe alive
      // until the loop ends.
      for (float t : {0.075f, 0.15f})
        for (Layer l : Crack(2400, 0.08f, 0.5f, 0.8f).layers) {
          // Plain assignment is enough because Crack leaves its layers at offset 0; a layer with a
          // delay of its own would lose it here.
          l.offset = t;
          r.layers.push_back(l);
        }
      return r;
    }
    case AttackSfx::Pistol:
      return Crack(3200, 0.14f, 0.4f, 0.75f);
    case AttackSfx::Shotgun:
      return Crack(1800, 0.38f, 0.9f, 0.9f);
    // Not built on Crack, whose high click would give the shot away; everything here is over in
    // about 0.06 s.
    case AttackSfx::Silencer:
      return Mix({Noise(0.002f, 0.06f, 0.8f, Filter::LowPass(1400, 500)),
                  Tone(Waveform::Sine, 220, 110, 0.001f, 0.04f, 0.5f)},
                 0.6f);
    case AttackSfx::Bow:
      return Mix({WithFilter(Tone(Waveform::Saw, 196, 174, 0.002f, 0.35f, 0.7f),
                             Filter::LowPass(2200, 500)),
                  Tone(Waveform::Triangle, 392, 350, 0.002f, 0.2f, 0.3f),
                  Noise(0.001f, 0.025f, 0.4f, Filter::HighPass(1500))},
                 0.7f);
    // The second noise layer passes a rate of 2500 besides its offset of 0.02 s, so Pitched shifts
    // that rate along with the filter.
    case AttackSfx::Burn:
      return Mix({Noise(0.06f, 0.4f, 0.9f, Filter::LowPass(500, 2200)),
                  Noise(0.01f, 0.3f, 0.3f, Filter::HighPass(2500), 0.02f, 2500),
                  Tone(Waveform::Sine, 90, 60, 0.05f, 0.35f, 0.4f)},
                 0.75f);
    case AttackSfx::LaserGun:
      return Mix({WithFilter(Tone(Waveform::Square, 1800, 280, 0.001f, 0.16f, 0.6f),
                             Filter::LowPass(5000, 1200)),
                  Tone(Waveform::Sine, 2400, 600, 0.001f, 0.14f, 0.5f)},
                 0.6f);
    case AttackSfx::Rocket:
      return Mix({Noise(0.05f, 0.5f, 0.9f, Filter::LowPass(300, 1600)),
                  Tone(Waveform::Sine, 70, 50, 0.05f, 0.45f, 0.6f),
                  Noise(0.001f, 0.04f, 0.5f, Filter::HighPass(2000))},
                 0.8f);
    // Three steady notes enter 0.05 s apart, the last an octave above the first. The later ones
    // decay faster, so they all end within about 0.05 s of each other.
    case AttackSfx::Magic:
      return Mix({Tone(Waveform::Sine, 1319, 1319, 0.004f, 0.3f, 0.5f),
                  Tone(Waveform::Sine, 1760, 1760, 0.004f, 0.28f, 0.45f, 0.05f),
                  Tone(Waveform::Sine, 2637, 2637, 0.004f, 0.25f, 0.4f, 0.1f),
                  Noise(0.03f, 0.2f, 0.15f, Filter::HighPass(5000))},
                 0.6f);
    case AttackSfx::Cannon:
      return Mix({Noise(0.003f, 0.6f, 1.0f, Filter::LowPass(2200, 150)),
                  Tone(Waveform::Sine, 85, 30, 0.003f, 0.5f, 0.9f),
                  Noise(0.001f, 0.04f, 0.5f, Filter::HighPass(1200))},
                 0.9f);
    // The middle layer is built in a lambda because Tone has no parameter for `duty`. Its sweep
    // runs an octave below the first sine, 100 to 800 against 200 to 1600 Hz.
    case AttackSfx::QuantumSpell:
      return Mix({Tone(Waveform::Sine, 200, 1600, 0.08f, 0.32f, 0.6f),
                  [] {
                    Layer l = Tone(Waveform::Square, 100, 800, 0.08f, 0.32f, 0.25f);
                    l.duty = 0.3f;
                    l.filter = Filter::LowPass(3000);
                    return l;
                  }(),
                  Tone(Waveform::Sine, 1600, 1700, 0.01f, 0.3f, 0.3f, 0.3f)},
                 0.65f);
    case AttackSfx::ChessHit:
      return Mix({Tone(Waveform::Sine, 900, 880, 0.001f, 0.05f, 0.8f),
                  Tone(Waveform::Triangle, 450, 440, 0.001f, 0.09f, 0.6f)},
                 0.6f);
    // Two taps 0.11 s apart; the second is higher and has a triangle an octave below it for
    // weight.
    case AttackSfx::ChessJump:
      return Mix({Tone(Waveform::Sine, 1000, 980, 0.001f, 0.05f, 0.7f),
                  Tone(Waveform::Sine, 1200, 1180, 0.001f, 0.05f, 0.7f, 0.11f),
                  Tone(Waveform::Triangle, 600, 590, 0.001f, 0.08f, 0.4f, 0.11f)},
                 0.6f);
    case AttackSfx::Gory:
      return Mix(
          {WithFilter(Tone(Waveform::Saw, 95, 70, 0.03f, 0.35f, 0.8f), Filter::LowPass(600, 250)),
           Noise(0.005f, 0.12f, 0.6f, Filter::LowPass(700), 0.1f),
           Tone(Waveform::Sine, 130, 60, 0.002f, 0.16f, 0.6f, 0.1f)},
          0.8f);
    case AttackSfx::Spit:
      return Mix({Noise(0.004f, 0.07f, 0.7f, Filter::HighPass(2500)),
                  Tone(Waveform::Sine, 420, 200, 0.002f, 0.1f, 0.6f, 0.04f)},
                 0.6f);
  }
  // Reached by a value that no case handles, so the function still returns a playable recipe.
  return Mix({Tone(Waveform::Sine, 300, 150, 0.002f, 0.1f, 1)}, 0.5f);
}

SoundRecipe Impact(int kind) {
  // Kinds are plain integers here: 0 to 5 and 7 have a recipe, and 6, negative or larger numbers
  // take the default.
  switch (kind) {
    case 0:  // a plain hit
      return Mix({Tone(Waveform::Sine, 130, 60, 0.002f, 0.11f, 1.0f),
                  Noise(0.001f, 0.05f, 0.5f, Filter::LowPass(600))},
                 0.7f);
    // The tones are 880, 1320 and 2110 Hz; the top one is no simple multiple of the lowest, which
    // makes the ring sound like struck metal instead of a chord.
    case 1:  // metal
      return Mix({WithFilter(Tone(Waveform::Square, 880, 870, 0.001f, 0.28f, 0.5f),
                             Filter::LowPass(3500, 800)),
                  Tone(Waveform::Sine, 1320, 1310, 0.001f, 0.3f, 0.4f),
                  Tone(Waveform::Sine, 2110, 2100, 0.001f, 0.22f, 0.3f),
                  Noise(0.001f, 0.02f, 0.4f, Filter::HighPass(3000))},
                 0.65f);
    case 2:  // rock
      return Mix({Noise(0.001f, 0.13f, 0.9f, Filter::LowPass(1600, 400)),
                  Tone(Waveform::Sine, 95, 60, 0.002f, 0.12f, 0.7f)},
                 0.75f);
    case 3:  // explosion
      return Mix({Noise(0.003f, 0.55f, 1.0f, Filter::LowPass(2600, 120)),
                  Tone(Waveform::Sine, 80, 30, 0.003f, 0.45f, 0.9f),
                  Noise(0.002f, 0.25f, 0.25f, Filter::HighPass(1500), 0.03f, 2500)},
                 0.85f);
    case 4:  // a light stab
      return Mix({Noise(0.001f, 0.04f, 0.7f, Filter::HighPass(2000)),
                  Tone(Waveform::Sine, 320, 150, 0.001f, 0.07f, 0.7f)},
                 0.6f);
    // Beside the light stab, the sine is about half as high and lasts over twice as long, and the
    // noise is low-passed instead of high-passed.
    case 5:  // a heavy stab
      return Mix({Noise(0.001f, 0.1f, 0.8f, Filter::LowPass(900)),
                  Tone(Waveform::Sine, 170, 70, 0.001f, 0.16f, 0.9f)},
                 0.75f);
    // The partials start at 0, 0.02, 0.045 and 0.07 s, rising in pitch, so the break scatters
    // instead of sounding as one tone.
    case 7:  // glass
      return Mix({Tone(Waveform::Sine, 2500, 2480, 0.001f, 0.22f, 0.4f),
                  Tone(Waveform::Sine, 3310, 3300, 0.001f, 0.2f, 0.35f, 0.02f),
                  Tone(Waveform::Sine, 4150, 4140, 0.001f, 0.18f, 0.3f, 0.045f),
                  Tone(Waveform::Sine, 5230, 5200, 0.001f, 0.15f, 0.25f, 0.07f),
                  Noise(0.001f, 0.25f, 0.5f, Filter::HighPass(4000))},
                 0.6f);
    default:  // no kind uses it; a soft tick keeps it harmless
      return Mix({Tone(Waveform::Triangle, 800, 700, 0.001f, 0.03f, 1)}, 0.35f);
  }
}

// Blows and hits come in crowds: one alone peaks some 6 to 10 dB below full scale, so that a
// few at once still fit and the mix bus's limiter only has to step in for a real throng.
constexpr float kCrowdGain = 0.55f;

// Scales the recipe's volume and leaves its layers alone: 0.9 becomes 0.495, about 6 dB below full
// scale, and 0.6 becomes 0.33, just under 10 dB below.
SoundRecipe InCrowd(SoundRecipe r) {
  r.volume *= kCrowdGain;
  return r;
}

// 0 as authored, then alternately a little higher and lower.
float VariantPitch(int variant) {
  if (variant <= 0) return 1;
  // Integer division pairs the variants: 1 and 2 give a step of 0.06, 3 and 4 give 0.12. The
  // factors are 1.06, 0.94, 1.12 and 0.88. Even variants must stay below 34, where the factor
  // would drop under zero.
  float step = 0.06f * float((variant + 1) / 2);
  return variant % 2 ? 1 + step : 1 - step;
}

}  // namespace

SoundRecipe AttackSound(AttackSfx kind, int variant) {
  // Each kind has seven seeds to itself: variant 7 of one kind would share its seed with variant 0
  // of the next.
  return InCrowd(
      Pitched(Attack(kind), VariantPitch(variant), uint32_t(101 + int(kind) * 7 + variant)));
}

SoundRecipe ImpactSound(int kind, int variant) {
  // Seeds start at 301 instead of 101, with the same spacing of seven: kind 3, variant 2 gets 324.
  return InCrowd(Pitched(Impact(kind), VariantPitch(variant), uint32_t(301 + kind * 7 + variant)));
}

}  // namespace gh::content
