// The procedural sound kit: pitch, envelopes, filters, determinism, headroom and the music loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/sound/mixdown.h"
#include "engine/sound/music.h"
#include "engine/sound/synth.h"
#include "support/sound_examples.h"

namespace gh::sound {
namespace {

// Renders small recipes and patterns to 16-bit samples and measures the result: sign changes give
// pitch, RMS gives loudness, the largest sample gives the peak. Tests start from a plain tone or a
// one-note loop and alter a field or two, so a failure points at what was altered. Bad input is
// checked twice, by the text from Validate and by the exception from the renderer. This rate must
// match the renderers' default, because frames are counted with it after calls that pass no rate.
constexpr int kRate = 44100;

// A steady tone at full level for `seconds`.
Layer Steady(Waveform wave, float startHz, float endHz, float seconds,
             Sweep sweep = Sweep::Exponential) {
  Layer layer;
  layer.wave = wave;
  layer.startHz = startHz;
  layer.endHz = endHz;
  layer.sweep = sweep;
  // No attack, decay or release, just a hold at sustain level 1. The layer then lasts exactly
  // `seconds`, and no fade disturbs the counts and levels measured on it.
  layer.envelope = {0, 0, 1, seconds, 0};
  return layer;
}

SoundRecipe OneLayer(Layer layer) {
  SoundRecipe r;
  r.layers.push_back(layer);
  r.volume = 0.5f;
  return r;
}

// Sign changes of channel 0 over frames [from, to).
int ZeroCrossings(const Pcm& pcm, int from, int to) {
  // Zero counts as positive, so a sample that lands exactly on zero is not counted twice: -5, 0, 5
  // is one change, and so is 5, 0, -5. Each frame is compared with the one before it, hence the
  // start at from + 1.
  int count = 0;
  for (int i = from + 1; i < to; ++i) {
    int a = pcm.samples[size_t((i - 1) * pcm.channels)], b = pcm.samples[size_t(i * pcm.channels)];
    if ((a < 0) != (b < 0)) ++count;
  }
  return count;
}

// Indexes samples directly, so the bounds are frames only for mono sound. An empty range gives 0,
// since the divisor is kept at 1 or more.
double Rms(const Pcm& pcm, int from, int to) {
  double sum = 0;
  for (int i = from; i < to; ++i) sum += double(pcm.samples[size_t(i)]) * pcm.samples[size_t(i)];
  return std::sqrt(sum / std::max(1, to - from));
}

std::vector<SoundRecipe> Examples() {
  return {SwordWhoosh(), BowTwang(),  ExplosionBoom(), CoinDing(),  ButtonClick(),
          KickDrum(),    SnareDrum(), HiHat(),         BassVoice(), LeadVoice()};
}

TEST(SoundSynth, SineZeroCrossingsMatchItsFrequency) {
  Pcm pcm = Render(OneLayer(Steady(Waveform::Sine, 440, 440, 1.0f)));
  ASSERT_EQ(pcm.Frames(), kRate);
  // A sine changes sign twice per cycle, so 440 cycles give 880. The tolerance of 1 covers a
  // crossing that falls on either end of the range.
  EXPECT_NEAR(ZeroCrossings(pcm, 0, kRate), 880, 1);
}

TEST(SoundSynth, PitchSweepsFromStartToEnd) {
  for (Sweep sweep : {Sweep::Linear, Sweep::Exponential}) {
    Pcm pcm = Render(OneLayer(Steady(Waveform::Sine, 200, 800, 1.0f, sweep)));
    // Over the first and last 50 ms the pitch has barely moved from its ends.
    int tenth = kRate / 20;
    // The window is 2205 frames, or 0.05 s. With two crossings per cycle, hertz is crossings / (2
    // * 0.05), so 20 crossings read as 200 Hz. One crossing more or less shifts the reading by 10
    // Hz, which the tolerances must allow for.
    double startHz = ZeroCrossings(pcm, 0, tenth) * 10.0;
    double endHz = ZeroCrossings(pcm, kRate - tenth, kRate) * 10.0;
    double midHz = ZeroCrossings(pcm, kRate / 2 - tenth / 2, kRate / 2 + tenth / 2) * 10.0;
    // The expected value is the pitch at the middle of the window, 0.025 s in: 200 + 600 * 0.025 =
    // 215 for the linear sweep, 200 * 4^0.025 = 207 for the exponential one.
    EXPECT_NEAR(startHz, sweep == Sweep::Linear ? 215 : 207, 25);
    EXPECT_NEAR(endHz, sweep == Sweep::Linear ? 785 : 773, 35);
    // Half-way, the linear sweep is at the arithmetic mean, 500, and the exponential one at the
    // geometric mean, sqrt(200 * 800) = 400. This is where the two differ most clearly.
    EXPECT_NEAR(midHz, sweep == Sweep::Linear ? 500 : 400, 25);
  }
}

TEST(SoundSynth, SquareDutyIsTheShareOfTimeHigh) {
  Layer square = Steady(Waveform::Square, 100, 100, 0.5f);
  square.duty = 0.25f;
  Pcm pcm = Render(OneLayer(square));
  int high = 0;
  for (int16_t s : pcm.samples) high += s > 0;
  // One cycle at 100 Hz is 441 samples, about 110 of them high: 110 / 441 is 0.249.
  EXPECT_NEAR(double(high) / pcm.Frames(), 0.25, 0.01);
}

TEST(SoundSynth, DurationMatchesTheRecipe) {
  SoundRecipe r;
  Layer a = Steady(Waveform::Sine, 300, 300, 0.1f);
  Layer b = Steady(Waveform::Noise, 0, 0, 0.0f);
  b.envelope = {0.01f, 0.2f, 0, 0, 0};
  b.offset = 0.15f;  // ends last, at 0.36 s
  r.layers = {a, b};
  // The length is the latest layer end, not a sum: layer a ends at 0.1 s, layer b at 0.15 + 0.01 +
  // 0.2 = 0.36 s.
  EXPECT_FLOAT_EQ(Duration(r), 0.36f);
  EXPECT_EQ(Render(r).Frames(), int(std::lround(0.36 * kRate)));
  EXPECT_EQ(Render(r, 22050).Frames(), int(std::lround(0.36 * 22050)));
  r.channels = 2;
  Pcm stereo = Render(r);
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.samples.size(), size_t(2 * std::lround(0.36 * kRate)));
  // A recipe without layers is valid and renders to nothing instead of throwing.
  EXPECT_EQ(Render(SoundRecipe{}).samples.size(), 0u);
}

TEST(SoundSynth, EnvelopeShapesTheLevel) {
  Envelope e{0.1f, 0.2f, 0.5f, 0.3f, 0.4f};
  EXPECT_FLOAT_EQ(e.Length(), 1.0f);
  struct Case {
    float t, level;
  };
  // Attack is linear, while decay and release follow a squared curve. At 0.2 s half the decay is
  // left: 0.5 + 0.5 * 0.5^2 = 0.625. At 0.8 s half the release is left: 0.5 * 0.5^2 = 0.125. Times
  // before the start and after the end give 0.
  for (Case c : {Case{-1, 0},
                 {0, 0},
                 {0.05f, 0.5f},
                 {0.1f, 1},
                 {0.2f, 0.625f},
                 {0.3f, 0.5f},
                 {0.5f, 0.5f},
                 {0.8f, 0.125f},
                 {1.0f, 0},
                 {2.0f, 0}})
    EXPECT_NEAR(e.LevelAt(c.t), c.level, 1e-5) << "t = " << c.t;
}

TEST(SoundSynth, EveryExampleEndsInSilenceWithinASecond) {
  for (const SoundRecipe& r : Examples()) {
    Pcm pcm = Render(r);
    ASSERT_GT(pcm.Frames(), 0);
    EXPECT_LE(pcm.Seconds(), 1.0);
    EXPECT_GT(Rms(pcm, 0, pcm.Frames()), 300.0) << "an example should be audible";
    int tail = std::max(1, pcm.Frames() / 200);
    for (int i = pcm.Frames() - tail; i < pcm.Frames(); ++i)
      ASSERT_LE(std::abs(pcm.samples[size_t(i)]), 40) << "frame " << i << " of " << pcm.Frames();
  }
}

TEST(SoundSynth, RenderingIsDeterministicAndSeeded) {
  for (const SoundRecipe& r : Examples()) EXPECT_EQ(Render(r).samples, Render(r).samples);
  SoundRecipe noise = OneLayer(Steady(Waveform::Noise, 0, 0, 0.2f));
  SoundRecipe reseeded = noise;
  // The comparison below needs a seed other than the recipe's default.
  reseeded.seed = 2;
  EXPECT_NE(Render(noise).samples, Render(reseeded).samples);
  // Adding a layer leaves the noise of the others as it was.
  SoundRecipe extra = noise;
  extra.layers.push_back(Steady(Waveform::Noise, 0, 0, 0.2f));
  // At gain 0 the extra layer adds only silence, so the samples can differ only if its presence
  // changed the noise drawn for the first layer.
  extra.layers.back().gain = 0;
  EXPECT_EQ(Render(noise).samples, Render(extra).samples);
}

TEST(SoundSynth, NothingClipsHoweverLoudTheMix) {
  SoundRecipe loud;
  for (int i = 0; i < 8; ++i)
    loud.layers.push_back(Steady(Waveform::Square, 100 + 37.0f * i, 90, 0.3f));
  loud.volume = 4;
  Pcm pcm = Render(loud);
  // Only the lower bound needs a check, as int16_t cannot exceed 32767. Excluding -32768 keeps the
  // range symmetric.
  for (int16_t s : pcm.samples) ASSERT_GE(s, -32767);
  // A quiet mix passes the soft clip untouched, and it never bends the wrong way.
  for (float x : {0.0f, 0.3f, -0.6f, 0.75f}) EXPECT_EQ(SoftClip(x), x);
  float last = 0;
  for (float x = 0; x < 20; x += 0.05f) {
    float y = SoftClip(x);
    // Compared with the previous step, the curve may flatten but not fall. Together with the
    // mirrored check below, this covers inputs from -20 to 20.
    ASSERT_GE(y, last);
    ASSERT_LT(y, 1.0f + 1e-6f);
    EXPECT_EQ(SoftClip(-x), -y);
    last = y;
  }
}

TEST(SoundSynth, NormalizeBringsThePeakToTheVolume) {
  SoundRecipe r = OneLayer(Steady(Waveform::Sine, 440, 440, 0.1f));
  // Without normalizing, gain 0.05 and volume 0.6 would leave the peak near 0.03 of full scale;
  // with it, the peak should be about 19660.
  r.layers[0].gain = 0.05f;
  r.normalize = true;
  r.volume = 0.6f;
  Pcm pcm = Render(r);
  int peak = 0;
  for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak, 0.6 * 32767, 2);
}

TEST(SoundSynth, FiltersRemoveTheirSideOfTheSpectrum) {
  // Low-pass white noise changes far less from one sample to the next.
  auto roughness = [](const Pcm& p) {
    double diff = 0;
    for (size_t i = 1; i < p.samples.size(); ++i) diff += std::abs(p.samples[i] - p.samples[i - 1]);
    // Dividing by the RMS takes loudness out: doubling every sample doubles both the summed
    // differences and the RMS. Otherwise a filter that merely made the noise quieter would pass.
    return diff / (Rms(p, 0, p.Frames()) * double(p.samples.size()));
  };
  Layer noise = Steady(Waveform::Noise, 0, 0, 0.5f);
  Layer lowPassed = noise;
  lowPassed.filter = Filter::LowPass(400);
  EXPECT_LT(roughness(Render(OneLayer(lowPassed))), 0.4 * roughness(Render(OneLayer(noise))));
  // High-pass far above a low tone leaves little of it.
  Layer hum = Steady(Waveform::Sine, 50, 50, 0.5f);
  Layer highPassed = hum;
  highPassed.filter = Filter::HighPass(5000);
  Pcm raw = Render(OneLayer(hum)), cut = Render(OneLayer(highPassed));
  EXPECT_LT(Rms(cut, 0, cut.Frames()), 0.05 * Rms(raw, 0, raw.Frames()));
  // A sweeping cutoff opens up over the sound.
  Layer sweep = noise;
  sweep.filter = Filter::LowPass(100, 8000);
  Pcm swept = Render(OneLayer(sweep));
  int n = swept.Frames();
  // A low cutoff keeps only a thin slice of white noise, so the first tenth is quieter than the
  // last.
  EXPECT_LT(Rms(swept, 0, n / 10), 0.5 * Rms(swept, n - n / 10, n));
}

TEST(SoundSynth, StereoPanPlacesALayer) {
  SoundRecipe r = OneLayer(Steady(Waveform::Sine, 440, 440, 0.1f));
  r.channels = 2;
  r.layers[0].pan = -1;
  Pcm pcm = Render(r);
  double left = 0, right = 0;
  // Samples are interleaved, left at even indices and right at odd ones.
  for (size_t i = 0; i + 1 < pcm.samples.size(); i += 2) {
    left += std::abs(pcm.samples[i]);
    right += std::abs(pcm.samples[i + 1]);
  }
  EXPECT_GT(left, 1000.0);
  EXPECT_EQ(right, 0.0);
}

TEST(SoundSynth, BadRecipesAreRefusedWithAMessage) {
  struct Case {
    SoundRecipe recipe;
    int rate;
    std::string message;
  };
  auto with = [](auto change) {
    SoundRecipe r = OneLayer(Steady(Waveform::Sine, 440, 440, 0.1f));
    // The recipe gets two equal layers and only the second is altered, so the message must name
    // layer 1 and not just the first layer it meets. Vector insert copes with a reference to its
    // own element.
    r.layers.insert(r.layers.begin(), r.layers[0]);
    change(r.layers[1]);
    return r;
  };
  SoundRecipe fiveChannels = OneLayer(Steady(Waveform::Sine, 440, 440, 0.1f));
  fiveChannels.channels = 5;
  const std::vector<Case> cases = {
      {SoundRecipe{}, 100, "sample rate 100 must lie in [8000, 192000]"},
      {fiveChannels, kRate, "channels must be 1 or 2, not 5"},
      {with([](Layer& l) { l.envelope.decay = -1; }), kRate, "layer 1: envelope"},
      {with([](Layer& l) { l.startHz = 0; }), kRate, "layer 1: an exponential sweep needs"},
      {with([](Layer& l) { l.duty = 1; }), kRate, "layer 1: square duty"},
      {with([](Layer& l) { l.pan = 2; }), kRate, "layer 1: pan must lie in [-1, 1]"},
      {with([](Layer& l) { l.filter = Filter::LowPass(0); }), kRate, "layer 1: filter cutoff"},
      {with([](Layer& l) { l.envelope.hold = 1e9f; }), kRate, "lasts longer than 30 s"},
      {with([](Layer& l) { l.gain = std::nanf(""); }), kRate, "layer 1: gain is not a number"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(Validate(c.recipe, c.rate).find(c.message), std::string::npos)
        << Validate(c.recipe, c.rate);
    EXPECT_THROW(Render(c.recipe, c.rate), std::invalid_argument) << c.message;
  }
}

// --- the music loop ------------------------------------------------------------------------------

// The loop's last frame and its first, as a player looping it hears them side by side.
int JoinJump(const Pcm& pcm) {
  int worst = 0;
  int last = pcm.Frames() - 1;
  for (int c = 0; c < pcm.channels; ++c)
    worst = std::max(
        worst, std::abs(pcm.samples[size_t(last * pcm.channels + c)] - pcm.samples[size_t(c)]));
  return worst;
}

// A low sine held across the loop's end, so its tail must wrap round onto the start.
MusicPattern HeldAcrossTheEnd() {
  MusicPattern m;
  m.bpm = 120;
  m.bars = 1;
  m.channels = 1;
  SoundRecipe voice = OneLayer(Steady(Waveform::Sine, 440, 440, 0));
  voice.layers[0].envelope = {0.01f, 0, 1, 0, 0.05f};
  voice.volume = 0.7f;
  // The note begins on the last step, 15, and is held for 3 steps of 0.125 s, so its hold ends 2
  // steps into the next round. The 0.05 s release is under half a step, so all is silent before
  // step 3. Note 45 is two octaves below the voice's 440 Hz, hence 110 Hz.
  m.tracks.push_back({voice, {{m.Steps() - 1, 45, 3}}, 1, 0});
  return m;
}

TEST(SoundMusic, LoopLastsItsBarsAtItsTempo) {
  MusicPattern m = ExampleMusic();
  Pcm pcm = RenderMusic(m);
  double seconds = m.bars * m.beatsPerBar * 60.0 / m.bpm;
  EXPECT_EQ(pcm.Frames(), LoopFrames(m, kRate));
  EXPECT_NEAR(pcm.Seconds(), seconds, 1.0 / kRate);
  EXPECT_EQ(pcm.channels, 2);
}

TEST(SoundMusic, TailsWrapSoTheLoopJoinsWithoutAClick) {
  MusicPattern held = HeldAcrossTheEnd();
  Pcm pcm = RenderMusic(held);
  int n = pcm.Frames();
  int stepFrames = n / held.Steps();
  // 200 frames are about half a cycle at 110 Hz, and a sine has the same RMS over any half cycle,
  // so the phase at the loop's end does not matter.
  ASSERT_GT(Rms(pcm, n - 200, n), 3000.0) << "the note sounds at the loop's end";
  EXPECT_GT(Rms(pcm, 0, stepFrames), 3000.0) << "and carries on at its start";
  EXPECT_LT(Rms(pcm, 3 * stepFrames, 4 * stepFrames), 1.0) << "then ends";
  // A 110 Hz sine peaking at 0.7 of full scale moves by at most about 360 between neighbouring
  // samples. 600 allows that natural step but not a tail cut off at a high point.
  EXPECT_LT(JoinJump(pcm), 600);

  Pcm music = RenderMusic(ExampleMusic());
  EXPECT_LT(JoinJump(music), 600);
}

TEST(SoundMusic, RenderingIsDeterministic) {
  EXPECT_EQ(RenderMusic(ExampleMusic()).samples, RenderMusic(ExampleMusic()).samples);
}

TEST(SoundMusic, NotesAreTransposedFromTheVoicesPitch) {
  MusicPattern m;
  m.bars = 1;
  m.channels = 1;
  m.bpm = 60;  // 0.25 s steps
  SoundRecipe voice = OneLayer(Steady(Waveform::Sine, 440, 440, 0.2f));
  m.tracks.push_back({voice, {{0, 57, 0}, {4, 81, 0}}, 1, 0});  // an octave down, an octave up
  Pcm pcm = RenderMusic(m);
  // 0.2 s, the voice's own hold, which a note length of 0 leaves in place. Step 4 begins at 1 s,
  // so the second note is counted from frame kRate.
  int f = kRate / 5;
  EXPECT_NEAR(ZeroCrossings(pcm, 0, f), 2 * 220 / 5, 2);
  EXPECT_NEAR(ZeroCrossings(pcm, kRate, kRate + f), 2 * 880 / 5, 2);
}

TEST(SoundMusic, BadPatternsAreRefusedWithAMessage) {
  MusicPattern offGrid = HeldAcrossTheEnd();
  // Steps run from 0 to 15, so 16 is the first one outside. This is the second note, so the
  // message must say note 1.
  offGrid.tracks[0].notes.push_back({16, 60, 0, 1});
  MusicPattern badNote = HeldAcrossTheEnd();
  badNote.tracks[0].notes[0].note = 200;
  MusicPattern noTempo = HeldAcrossTheEnd();
  noTempo.bpm = 0;
  MusicPattern heldForever = HeldAcrossTheEnd();
  // A million steps of 0.125 s would be 125000 s.
  heldForever.tracks[0].notes[0].lengthSteps = 1e6f;
  MusicPattern badVoice = HeldAcrossTheEnd();
  badVoice.tracks[0].voice.layers[0].duty = 0;
  struct Case {
    MusicPattern pattern;
    std::string message;
  };
  for (const Case& c :
       std::vector<Case>{{offGrid, "track 0, note 1: step 16 lies outside the loop's 16 steps"},
                         {badNote, "track 0, note 0: note 200 is not in 0..127"},
                         {noTempo, "tempo must be a positive number"},
                         {heldForever, "track 0, note 0: held longer than 30 s"},
                         {badVoice, "track 0: voice: layer 0: square duty"}}) {
    EXPECT_NE(Validate(c.pattern).find(c.message), std::string::npos) << Validate(c.pattern);
    EXPECT_THROW(RenderMusic(c.pattern), std::invalid_argument) << c.message;
  }
}

}  // namespace
}  // namespace gh::sound
