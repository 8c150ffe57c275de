// Where sound is heard: the backend's mixer. Sources address their own voice by id, so playing
// a source again replaces what that source was playing. Music has a loop of its own.
// The scene may have none (headless): everything is then silent and nothing fails. A device
// must outlive the scene it is set on: sources stop their voices as they are destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace gh {

struct AudioClip;

class AudioDevice {
 public:
  using SourceId = uint64_t;

  virtual ~AudioDevice() = default;

  // Starts `clip` `fromSeconds` into it (0: its beginning) on the source's voice, cutting off
  // whatever that voice played.
  virtual void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                    double fromSeconds) = 0;
  virtual void Stop(SourceId source) = 0;
  // Volume 0..1 of what the source plays now and plays next.
  virtual void SetVolume(SourceId source, float volume) = 0;
  // Whether the source's voice is still sounding; nothing when the device cannot tell, and the
  // source then goes by the clip's length.
  virtual std::optional<bool> IsPlaying(SourceId source) const {
    (void)source;
    return std::nullopt;
  }

  virtual void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace gh
