// Plays clips on a scene object. Play starts the clip from the beginning and cuts off whatever
// the source was playing, so two plays in one frame leave only the second clip heard. Volume
// changes reach a playing clip at once.
//
// A source tracks what it plays and until when (real time: sound does not slow with the game's
// time scale), so it answers isPlaying and playingClip with or without a device.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/component.h"

namespace gh {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;  // what Play plays
  bool loop = false;
  bool playOnAwake = false;  // plays `clip` each time the object becomes active
  bool music = false;        // plays on the device's music loop instead of a voice of its own

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to [0, 1]
  bool mute() const { return mute_; }
  void SetMute(bool on);

  void Play();  // does nothing on an inactive object or without a clip
  void Stop();
  bool isPlaying() const;
  // The clip being heard now; none when nothing is.
  std::shared_ptr<const AudioClip> playingClip() const;
  // Real time at which the clip being played ends (infinite while looping).
  double playingUntil() const { return until_; }

  AudioDevice::SourceId id() const { return id_; }

  // The scene's device changed from `previous`: what this source is playing moves over to the
  // new one, from where it has got to (a loop from its start).
  void MoveToDevice(AudioDevice* previous);

  void OnAttach() override;
  void OnActivation(bool activeNow) override;
  void OnDetach() override;

 private:
  double Now() const;
  float heardVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<const AudioClip> playing_;
  double until_ = 0;
  float volume_ = 1;
  bool mute_ = false;
  AudioDevice::SourceId id_ = 0;
};

}  // namespace gh
