// The SDL audio device behind the scene's sources, under SDL's dummy audio driver, which mixes in
// real time without a sound card. What reaches the speakers is read from the device's output tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene.h"
#include "game/content_fixture.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl_test_support.h"

namespace gh::sdl {
namespace {

constexpr int kMarker = 30000;  // the loud opening of the test clip
constexpr int kTail = 3000;     // what follows it

// A clip whose start can be heard in the mix: 50 ms loud, then 500 ms quiet.
std::shared_ptr<const AudioClip> MarkedClip() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "marked";
  clip->samples.assign(2205, int16_t(kMarker));
  clip->samples.resize(2205 + 22050, int16_t(kTail));
  return clip;
}

std::shared_ptr<const AudioClip> Constant(int16_t level, int frames) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "constant";
  clip->samples.assign(size_t(frames), level);
  return clip;
}

// Listens to the final mix on the audio thread.
struct Meter {
  std::atomic<int64_t> frames{0};
  std::atomic<int> peak{0};
  std::atomic<int> onsets{0};     // times the mix rose to the marker's level
  std::atomic<int64_t> quiet{0};  // frames below it since the last onset
  std::atomic<int64_t> atFullScale{0};
  bool loud = false;

  void Reset() {
    peak = 0;
    onsets = 0;
    quiet = 0;
    atFullScale = 0;
  }

  void Listen(const int16_t* s, size_t count) {
    for (size_t i = 0; i + 1 < count; i += 2) {
      const int level = std::max(std::abs(int(s[i])), std::abs(int(s[i + 1])));
      if (level > peak) peak = level;
      if (level >= 32767) ++atFullScale;
      const bool now = level > kMarker * 2 / 3;
      if (now && !loud) {
        ++onsets;
        quiet = 0;
      }
      if (!now) ++quiet;
      loud = now;
      ++frames;
    }
  }
};

// Waits for the audio thread, however slowly this machine runs it.
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    SDL_Delay(5);
  }
  return done();
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseHeadlessDrivers();
    std::string error;
    audio_ = SdlAudio::Open(&error);
    ASSERT_TRUE(audio_) << error;
    EXPECT_EQ(audio_->driver(), "dummy");
    scene_.SetAudioDevice(audio_.get());
    audio_->SetOutputTap([this](const int16_t* s, size_t n) { meter_.Listen(s, n); });
  }
  void TearDown() override {
    if (audio_) audio_->SetOutputTap(nullptr);
    scene_.SetAudioDevice(nullptr);
  }

  AudioSource& AddSource(const char* name, std::shared_ptr<const AudioClip> clip) {
    AudioSource& s = scene_.CreateObject(name).AddComponent<AudioSource>();
    s.clip = std::move(clip);
    return s;
  }
  // Frames mixed from now on reach `more`.
  bool MixMore(int64_t more) {
    const int64_t until = meter_.frames + more;
    return WaitFor([&] { return meter_.frames >= until; });
  }

  Meter meter_;
  // The source objects go before the device: they stop their voices as they are destroyed.
  std::unique_ptr<SdlAudio> audio_;
  Scene scene_;
};

TEST_F(SdlAudioTest, ASourcePlaysItsClipAndPlayingAgainStartsItOver) {
  AudioSource& source = AddSource("unit", MarkedClip());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  ASSERT_TRUE(WaitFor([&] { return meter_.onsets == 1 && meter_.quiet > 4000; }));
  EXPECT_TRUE(source.isPlaying());  // in its quiet part

  source.Play();
  ASSERT_TRUE(WaitFor([&] { return meter_.onsets == 2; })) << "the clip did not start over";
  // The first play was cut off, not mixed under the second.
  ASSERT_TRUE(WaitFor([&] { return meter_.quiet > 4000; }));
  EXPECT_LT(meter_.peak, kMarker + kTail / 2);

  ASSERT_TRUE(WaitFor([&] { return !source.isPlaying(); }));
  EXPECT_EQ(meter_.onsets, 2);
}

TEST_F(SdlAudioTest, VolumeZeroIsSilentAndReachesAPlayingClip) {
  AudioSource& muted = AddSource("muted", MarkedClip());
  muted.SetVolume(0);
  muted.Play();
  EXPECT_TRUE(muted.isPlaying());
  ASSERT_TRUE(MixMore(44100 / 4));
  EXPECT_EQ(meter_.peak, 0);

  AudioSource& loud = AddSource("loud", MarkedClip());
  loud.Play();
  ASSERT_TRUE(WaitFor([&] { return meter_.onsets == 1; }));
  loud.SetVolume(0);
  ASSERT_TRUE(MixMore(4096));  // what was already mixed at full volume drains
  meter_.Reset();
  ASSERT_TRUE(MixMore(4096));
  EXPECT_EQ(meter_.peak, 0);
  EXPECT_TRUE(loud.isPlaying());  // silent, not stopped
}

TEST_F(SdlAudioTest, EverySoundingSourceHasAVoiceOfItsOwn) {
  std::vector<AudioSource*> sources;
  // Every clip is made before any plays, and the clips are long, so that on a slow machine (the
  // sanitizer build) none ends before the last one starts.
  for (int i = 0; i < 24; ++i) sources.push_back(&AddSource("unit", Constant(100, 10 * 44100)));
  for (AudioSource* s : sources) s->Play();
  EXPECT_EQ(audio_->voices(), sources.size());
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
  ASSERT_TRUE(MixMore(4096));
  EXPECT_NEAR(meter_.peak, 100 * int(sources.size()), 2);
  sources[3]->Stop();
  EXPECT_FALSE(sources[3]->isPlaying());
  EXPECT_TRUE(sources[4]->isPlaying());
}

TEST_F(SdlAudioTest, TheMusicLoopsOnItsOwnAndItsVolumeIsItsOwn) {
  AudioSource& music = AddSource("music", Constant(5000, 2205));  // 50 ms
  music.music = true;
  music.loop = true;
  music.Play();
  ASSERT_TRUE(MixMore(44100 / 2));  // ten times its length
  meter_.Reset();
  ASSERT_TRUE(MixMore(4096));
  EXPECT_GT(meter_.peak, 4000) << "the music stopped instead of looping";

  music.SetVolume(0);
  ASSERT_TRUE(MixMore(4096));
  meter_.Reset();
  ASSERT_TRUE(MixMore(4096));
  EXPECT_EQ(meter_.peak, 0);
}

// The loudest moment a battle can have, and more: every strike and impact clip of the game
// starting in the same frame, one source each, and a crowd of one clip, all over the music.
TEST_F(SdlAudioTest, TheDensestBattleNeverReachesFullScale) {
  const GameData& data = gh::testing::BuiltContent().data();
  const Assets& assets = gh::testing::BuiltContent().assets;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const auto& c : data.soundConfig.HitSfxContainers)
    for (const auto& id : c.Clips) clips.push_back(assets.Clip(id));
  for (const auto& c : data.soundConfig.ImpactSfxContainers)
    for (const auto& id : c.Clips) clips.push_back(assets.Clip(id));
  ASSERT_GT(clips.size(), 20u);
  std::shared_ptr<const AudioClip> loudest;
  int loudestPeak = 0;
  for (const auto& c : clips) {
    ASSERT_TRUE(c);
    for (int16_t v : c->samples)
      if (std::abs(int(v)) > loudestPeak) loudestPeak = std::abs(int(v)), loudest = c;
  }
  AudioSource& music = AddSource("music", assets.Clip(data.scene.audioManager.backgroundMusic));
  music.music = music.loop = true;
  music.Play();

  struct Crowd {
    const char* what;
    std::vector<std::shared_ptr<const AudioClip>> clips;
  };
  const Crowd crowds[] = {
      {"every clip at once", clips},
      {"forty copies of the loudest", std::vector<std::shared_ptr<const AudioClip>>(40, loudest)}};
  for (const Crowd& crowd : crowds) {
    std::vector<AudioSource*> sources;
    for (const auto& clip : crowd.clips) sources.push_back(&AddSource("unitSfx", clip));
    ASSERT_TRUE(MixMore(4096));
    meter_.Reset();
    for (AudioSource* s : sources) s->Play();
    ASSERT_TRUE(MixMore(44100));
    EXPECT_EQ(meter_.atFullScale, 0) << crowd.what;
    EXPECT_LT(meter_.peak, 32767) << crowd.what;
    EXPECT_GT(meter_.peak, loudestPeak * 3 / 4) << crowd.what << ": the crowd is not hushed";
    for (AudioSource* s : sources) scene_.Destroy(s->gameObject());
    scene_.Frame(0);
  }
}

// The bus leaves a sound that fits alone as it is: a single blow sounds at its own level.
TEST_F(SdlAudioTest, ASingleSoundPassesTheBusAtItsOwnLevel) {
  for (int16_t level : {int16_t(3000), int16_t(20000), int16_t(29000)}) {
    AudioSource& s = AddSource("unitSfx", Constant(level, 22050));
    ASSERT_TRUE(MixMore(4096));
    meter_.Reset();
    s.Play();
    ASSERT_TRUE(MixMore(8192));
    EXPECT_NEAR(meter_.peak, level, 1) << level;
    s.Stop();
  }
}

// Three copies of one clip at most: a fourth start cuts off the oldest, other clips are not cut.
TEST_F(SdlAudioTest, OneClipSoundsThreeTimesAtOnceAtMost) {
  auto blow = Constant(1000, 44100);
  std::vector<AudioSource*> copies;
  for (int i = 0; i < 5; ++i) {
    copies.push_back(&AddSource("unitSfx", blow));
    copies.back()->Play();
  }
  AudioSource& other = AddSource("unitSfx", Constant(1000, 44100));
  other.Play();
  EXPECT_EQ(audio_->voices(), 4u);
  const std::vector<bool> heard{false, false, true, true, true};
  for (size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i]->isPlaying(), heard[i]) << i;
  EXPECT_TRUE(other.isPlaying());
  ASSERT_TRUE(MixMore(4096));
  meter_.Reset();
  ASSERT_TRUE(MixMore(4096));
  EXPECT_NEAR(meter_.peak, 4000, 2);
}

TEST_F(SdlAudioTest, ClipsThatMakeNoSenseAreSkipped) {
  auto odd = std::make_shared<AudioClip>();
  odd->channels = 0;
  odd->samples.assign(100, 1000);
  AudioSource& source = AddSource("odd", odd);
  source.Play();  // logged, not played, nothing breaks
  audio_->Play(12345, nullptr, 1, false, 0);
  EXPECT_EQ(audio_->IsPlaying(12345), std::optional<bool>(false));
  ASSERT_TRUE(MixMore(4096));
  EXPECT_EQ(meter_.peak, 0);
}

TEST(SdlAudio, WithoutADeviceTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(SdlAudio::Open(&error));
  EXPECT_NE(error.find("no audio device"), std::string::npos) << error;
  testing::UseHeadlessDrivers();

  Scene scene;  // no device set: sources keep time by their clips alone
  AudioSource& s = scene.CreateObject("unit").AddComponent<AudioSource>();
  s.clip = MarkedClip();
  s.Play();
  EXPECT_TRUE(s.isPlaying());
}

TEST(SdlAudio, TheMixerOpensOnce) {
  testing::UseHeadlessDrivers();
  std::string error;
  auto first = SdlAudio::Open(&error);
  ASSERT_TRUE(first) << error;
  EXPECT_FALSE(SdlAudio::Open(&error));
  EXPECT_NE(error.find("already open"), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(SdlAudio::Open(&error)) << error;
}

}  // namespace
}  // namespace gh::sdl
