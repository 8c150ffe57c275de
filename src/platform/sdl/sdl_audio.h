// The audio device behind the scene's sources, on SDL2_mixer. SDL_mixer opens the device,
// converts every clip to the device's format once (the first time it plays) and streams the
// looping music; the sources' voices are summed with the music on our own mix bus, which a
// limiter keeps under full scale, so a crowd of blows never clips.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_mixer.h"
#include "platform/sdl/sdl_handles.h"

namespace gh::sdl {

class SdlAudio : public AudioDevice {
 public:
  // Sees the final mix, as the speakers get it: interleaved 16-bit samples of channels() channels
  // at sampleRate(). Runs on the audio thread.
  using OutputTap = std::function<void(const int16_t* samples, size_t count)>;

  // Null with `error` filled when there is no audio device (or the mixer is already open).
  static std::unique_ptr<SdlAudio> Open(std::string* error);
  // Open, or null after logging once that the game plays silently.
  static std::unique_ptr<SdlAudio> OpenOrLog();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
            double fromSeconds) override;
  void Stop(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  std::optional<bool> IsPlaying(SourceId source) const override;

  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;

  void SetOutputTap(OutputTap tap);

  const std::string& driver() const { return driver_; }
  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }
  // Sources sounding now.
  size_t voices() const { return mixer_->voiceCount(); }

 private:
  SdlAudio() = default;
  const Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  static void MixBus(void* self, Uint8* stream, int len);

  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    ChunkPtr chunk;                         // null: the clip could not be converted
  };

  std::unique_ptr<Subsystem> audio_;
  bool mixerOpen_ = false;
  std::string driver_;
  int rate_ = 0;
  int channels_ = 0;
  std::unique_ptr<VoiceMixer> mixer_;
  std::vector<float> bus_;  // the audio thread's
  std::mutex tapMutex_;
  OutputTap tap_;
  std::map<const AudioClip*, Converted> chunks_;
  std::shared_ptr<const AudioClip> musicClip_;
  MusicPtr music_;
};

}  // namespace gh::sdl
