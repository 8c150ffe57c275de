// The mixer behind the scene's audio sources, on SDL2_mixer. Every source that plays gets a
// channel of its own, so playing it again restarts it and its volume is its own; channels are
// added as more sources sound at once. The music loops on SDL_mixer's music stream.
//
// Clips are converted to the device's format once, the first time they play, and kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "platform/sdl/sdl_handles.h"

namespace gh::sdl {

class SdlAudio : public AudioDevice {
 public:
  static constexpr int kFirstChannels = 16;
  // Past this many sounding at once, a new one takes the channel of the oldest.
  static constexpr int kMaxChannels = 256;

  // Null with `error` filled when there is no audio device (or the mixer is already open).
  static std::unique_ptr<SdlAudio> Open(std::string* error);
  // Open, or null after logging once that the game plays silently.
  static std::unique_ptr<SdlAudio> OpenOrLog();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume,
            bool loop) override;
  void Stop(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  std::optional<bool> IsPlaying(SourceId source) const override;

  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;

  const std::string& driver() const { return driver_; }
  int channels() const { return int(owner_.size()); }

 private:
  SdlAudio() = default;
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int ChannelFor(SourceId source);
  int FreeChannel();
  void Release(int channel);

  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    ChunkPtr chunk;                         // null: the clip could not be converted
  };

  std::unique_ptr<Subsystem> audio_;
  bool mixerOpen_ = false;
  std::string driver_;
  std::map<const AudioClip*, Converted> chunks_;
  std::unordered_map<SourceId, int> channelOf_;
  std::vector<SourceId> owner_;    // per channel; 0: free
  std::vector<uint64_t> started_;  // per channel: when its sound started, in plays
  uint64_t plays_ = 0;
  std::shared_ptr<const AudioClip> musicClip_;
  std::vector<uint8_t> musicBytes_;  // SDL_mixer streams the music from these
  MusicPtr music_;
};

}  // namespace gh::sdl
