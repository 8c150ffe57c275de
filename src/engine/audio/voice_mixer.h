// The mix bus behind the backend's audio device: every source that plays has a voice, the voices
// and whatever the bus already holds (the music) are summed as floats, and a limiter brings the
// sum under full scale, so a crowd of blows never clips. A crowd is also kept from piling up one
// clip on itself: past kMaxCopies copies of the same clip the oldest one stops.
//
// The game's thread starts and stops voices while the audio thread mixes; both go through a lock
// held only for a moment. The samples a voice plays must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/limiter.h"

namespace gh {

class VoiceMixer {
 public:
  using SourceId = uint64_t;
  static constexpr size_t kMaxVoices = 256;  // past this the oldest voice stops
  static constexpr int kMaxCopies = 3;

  // 16-bit samples at the mixer's rate, interleaved; a mono clip sounds on every channel.
  struct Samples {
    const int16_t* data = nullptr;
    size_t frames = 0;
    int channels = 1;
  };

  VoiceMixer(int sampleRate, int channels);

  // Starts `pcm` on the source's voice at `fromFrame`, cutting off what that voice played.
  // `clip` tells copies of one clip apart from other clips.
  void Start(SourceId source, Samples pcm, const void* clip, float volume, bool loop,
             size_t fromFrame = 0);
  void Stop(SourceId source);
  void SetVolume(SourceId source, float volume);
  bool IsPlaying(SourceId source) const;
  size_t voiceCount() const;

  // Adds every voice to `bus` (`frames` frames, full scale 1) and limits the sum.
  void Mix(float* bus, size_t frames);

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }

 private:
  struct Voice {
    SourceId source = 0;
    Samples pcm;
    const void* clip = nullptr;
    float volume = 1;
    bool loop = false;
    size_t at = 0;  // next frame
    uint64_t started = 0;
  };

  void StopOldest(const void* clip);
  // Adds one voice's next `frames` frames; false once a voice that does not loop has ended.
  bool AddVoice(Voice& v, float* bus, size_t frames) const;

  int sampleRate_;
  int channels_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  uint64_t starts_ = 0;
  Limiter limiter_;
};

}  // namespace gh
