// Audio sources: what they ask the device for, and what they report without one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene.h"

namespace gh {
namespace {

std::shared_ptr<const AudioClip> Clip(const std::string& name, double seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->sampleRate = 1000;
  c->channels = 2;
  c->samples.assign(size_t(seconds * 1000) * 2, 0);
  return c;
}

// Records every call as text, and what each voice plays now.
class FakeDevice : public AudioDevice {
 public:
  void Play(SourceId id, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
            double from) override {
    log.push_back("play " + clip->name + " " + std::to_string(volume) + (loop ? " loop" : "") +
                  (from > 0 ? " from " + std::to_string(from) : ""));
    voices[id] = clip->name;
  }
  void Stop(SourceId id) override {
    log.push_back("stop");
    voices.erase(id);
  }
  void SetVolume(SourceId, float volume) override {
    log.push_back("volume " + std::to_string(volume));
  }
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
    log.push_back("music " + clip->name + (loop ? " loop" : ""));
  }
  void StopMusic() override { log.push_back("stop music"); }
  void SetMusicVolume(float volume) override {
    log.push_back("music volume " + std::to_string(volume));
  }

  std::vector<std::string> log;
  std::map<SourceId, std::string> voices;
};

TEST(AudioSource, PlayRestartsAndCutsWhatWasPlaying) {
  FakeDevice device;
  Scene s;
  s.SetAudioDevice(&device);
  AudioSource& sound = s.CreateObject("gameSound").AddComponent<AudioSource>();
  AudioSource& other = sound.gameObject().AddComponent<AudioSource>();
  EXPECT_NE(sound.id(), other.id());

  // Offline: game time stands still while real time (and sound) goes on.
  s.time().timeScale = 0;
  s.Frame(0.3f);

  auto drop = Clip("CoinDrop", 1.0), collect = Clip("CoinCollected", 0.5);
  sound.clip = drop;
  sound.Play();
  sound.clip = collect;
  sound.Play();  // same frame: only the second is heard
  EXPECT_EQ(sound.playingClip(), collect);
  EXPECT_EQ(device.voices.size(), 1u);
  EXPECT_EQ(device.voices[sound.id()], "CoinCollected");

  sound.SetVolume(0.25f);
  sound.SetVolume(3);  // clamped
  sound.SetMute(true);
  EXPECT_EQ(device.log,
            (std::vector<std::string>{"play CoinDrop 1.000000", "play CoinCollected 1.000000",
                                      "volume 0.250000", "volume 1.000000", "volume 0.000000"}));
  EXPECT_FLOAT_EQ(sound.volume(), 1);

  // The clip runs its length in real time, time scale or not.
  s.Frame(0.3f);
  EXPECT_TRUE(sound.isPlaying());
  s.Frame(0.3f);
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_EQ(sound.playingClip(), nullptr);

  device.log.clear();
  sound.Play();
  s.Destroy(sound.gameObject());
  s.Frame(0.01f);  // a destroyed source falls silent
  EXPECT_EQ(device.log, (std::vector<std::string>{"play CoinCollected 0.000000", "stop"}));
}

TEST(AudioSource, MusicLoopsOnItsOwnAndPlaysOnActivation) {
  FakeDevice device;
  Scene s;
  s.SetAudioDevice(&device);
  GameObject& o = s.CreateObject("backgroundMusic");
  o.SetActive(false);
  AudioSource& music = o.AddComponent<AudioSource>();
  music.clip = Clip("Theme", 2.0);
  music.loop = true;
  music.music = true;
  music.playOnAwake = true;
  EXPECT_TRUE(device.log.empty());
  o.SetActive(true);
  music.SetVolume(0);
  for (int i = 0; i < 20; ++i) s.Frame(0.3f);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(device.log, (std::vector<std::string>{"music Theme loop", "music volume 0.000000"}));
}

// The scene is built (and its music set going) before the window game opens its sound device.
TEST(AudioSource, WhatPlaysWhenADeviceIsAttachedGoesOnOnIt) {
  Scene s;
  AudioSource& music = s.CreateObject("backgroundMusic").AddComponent<AudioSource>();
  music.clip = Clip("Theme", 2.0);
  music.loop = music.music = true;
  music.SetVolume(0.5f);
  AudioSource& hit = s.CreateObject("unitSfx").AddComponent<AudioSource>();
  hit.clip = Clip("Hit", 1.0);
  AudioSource& done = s.CreateObject("ended").AddComponent<AudioSource>();
  done.clip = Clip("Short", 0.1);
  music.Play();
  done.Play();
  s.Frame(0.25f);
  hit.Play();
  s.Frame(0.25f);

  FakeDevice first;
  s.SetAudioDevice(&first);
  ASSERT_EQ(first.log,
            (std::vector<std::string>{"music Theme loop", "play Hit 1.000000 from 0.250000"}));

  FakeDevice second;  // attached again: the old device falls silent, the new one takes over
  s.SetAudioDevice(&second);
  EXPECT_EQ(first.log.back(), "stop");
  EXPECT_TRUE(first.voices.empty());
  EXPECT_EQ(second.log.front(), "music Theme loop");
  EXPECT_EQ(second.voices[hit.id()], "Hit");
  s.SetAudioDevice(nullptr);
  EXPECT_TRUE(second.voices.empty());
  EXPECT_TRUE(music.isPlaying());  // still going by its own clock, heard nowhere
}

TEST(AudioSource, SilentWithoutADevice) {
  Scene s;
  GameObject& o = s.CreateObject("unitSfx");
  AudioSource& sfx = o.AddComponent<AudioSource>();
  sfx.Play();  // no clip: nothing
  EXPECT_FALSE(sfx.isPlaying());
  sfx.clip = Clip("Hit", 0.2);
  sfx.Play();
  sfx.SetVolume(0.5f);
  EXPECT_EQ(sfx.playingClip(), sfx.clip);
  o.SetActive(false);  // an inactive source stops and will not start
  EXPECT_FALSE(sfx.isPlaying());
  sfx.Play();
  EXPECT_FALSE(sfx.isPlaying());
}

}  // namespace
}  // namespace gh
