// The mix bus's limiter: quiet sound passes as it is, only late; loud sound is brought under the
// ceiling without a flat top; the gain comes back once the loud part is over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/math.h"

namespace gh {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a sine of `amplitude` at `hz`, from frame `from` for `frames` frames.
void AddSine(std::vector<float>& out, size_t from, size_t frames, float amplitude, float hz) {
  if (out.size() < (from + frames) * 2) out.resize((from + frames) * 2, 0.0f);
  for (size_t f = 0; f < frames; ++f) {
    const float v = amplitude * std::sin(2 * kPi * hz * float(f) / float(kRate));
    out[(from + f) * 2] += v;
    out[(from + f) * 2 + 1] += v * 0.8f;
  }
}

// Fed in blocks of the audio callback's size, as the device does.
std::vector<float> Limited(std::vector<float> in, Limiter& limiter) {
  for (size_t at = 0; at < in.size() / 2; at += 1024)
    limiter.Process(&in[at * 2], std::min<size_t>(1024, in.size() / 2 - at));
  return in;
}

TEST(Limiter, QuietSoundPassesUnchangedOnlyLate) {
  Limiter limiter(kRate, 2);
  std::vector<float> in;
  AddSine(in, 0, kRate / 2, 0.85f, 440);
  const std::vector<float> out = Limited(in, limiter);
  const size_t late = limiter.latencyFrames();
  EXPECT_GT(late, 0u);
  EXPECT_LT(late, size_t(kRate / 200)) << "no more than a few milliseconds late";
  for (size_t i = late * 2; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - late * 2]) << i;
}

TEST(Limiter, LoudSoundStaysUnderTheCeilingWithoutAFlatTopAndTheGainComesBack) {
  struct Case {
    const char* what;
    float amplitude, hz;
  };
  const Case cases[] = {{"a little too loud", 1.2f, 220},
                        {"a throng of blows", 6.0f, 1000},
                        {"a deep boom", 4.0f, 60}};
  for (const Case& c : cases) {
    Limiter limiter(kRate, 2);
    std::vector<float> in;
    AddSine(in, kRate / 10, kRate / 5, c.amplitude, c.hz);  // silence, then 0.2 s of it
    AddSine(in, kRate / 2, kRate, 0.5f, 330);               // then quiet for a second
    const std::vector<float> out = Limited(in, limiter);
    const float ceiling = limiter.ceiling();
    float peak = 0;
    int atCeilingInARow = 0, longestRun = 0;
    for (float v : out) {
      peak = std::max(peak, std::fabs(v));
      atCeilingInARow = std::fabs(v) >= ceiling ? atCeilingInARow + 1 : 0;
      longestRun = std::max(longestRun, atCeilingInARow);
    }
    EXPECT_LE(peak, ceiling) << c.what;
    EXPECT_LT(ceiling, 1.0f);
    EXPECT_GT(peak, ceiling * 0.9f) << c.what << ": brought down no further than needed";
    EXPECT_LT(longestRun, 2) << c.what << ": the tops are not cut off";
    // Well after the loud part the quiet one passes at (nearly) full gain again.
    const size_t late = limiter.latencyFrames();
    for (size_t f = size_t(kRate); f + late < in.size() / 2; ++f)
      ASSERT_NEAR(out[(f + late) * 2], in[f * 2], 0.01f * std::fabs(in[f * 2]) + 1e-6f)
          << c.what << " frame " << f;
  }
}

}  // namespace
}  // namespace gh
