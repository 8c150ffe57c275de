/*
 * Turns play, stop and volume requests into device calls while keeping its own record: playing_
 * holds the clip and until_ the unscaled time at which it ends. Play fills in both before it looks
 * for a device, so a headless scene still gets answers from isPlaying. OnAttach has to run before
 * the first Play, because id_ names the voice on the device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene.h"

namespace gh {

void AudioSource::OnAttach() {
  // Unique in the scene: the object's creation serial, then this source's place among the
  // object's sources.
  uint64_t ordinal = 0;
  for (auto* s : gameObject().GetComponents<AudioSource>()) {
    if (s == this) break;
    ++ordinal;
  }
  // The ordinal takes the low 8 bits and the serial those above: serial 5, second source gives 5 *
  // 256 + 1 = 1281.
  id_ = (gameObject().serial() << 8) | (ordinal & 0xFF);
}

void AudioSource::OnActivation(bool activeNow) {
  if (activeNow && playOnAwake) Play();
  if (!activeNow) Stop();
}

void AudioSource::OnDetach() {
  Stop();
}

double AudioSource::Now() const {
  return scene().time().unscaledTime;
}

void AudioSource::SetVolume(float v) {
  volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  if (!playing_) return;
  if (AudioDevice* d = scene().audio()) {
    if (music)
      d->SetMusicVolume(heardVolume());
    else
      d->SetVolume(id_, heardVolume());
  }
}

// volume_ is left alone, so unmuting brings back the earlier level; SetVolume is called only to
// send the new heard volume.
void AudioSource::SetMute(bool on) {
  mute_ = on;
  SetVolume(volume_);
}

void AudioSource::Play() {
  if (!clip || !gameObject().activeInHierarchy()) return;
  playing_ = clip;
  until_ = loop ? std::numeric_limits<double>::infinity() : Now() + clip->duration();
  AudioDevice* d = scene().audio();
  if (!d) return;
  if (music)
    d->PlayMusic(clip, heardVolume(), loop);
  else
    d->Play(id_, clip, heardVolume(), loop, 0);
}

void AudioSource::MoveToDevice(AudioDevice* previous) {
  if (!playing_) return;
  if (previous) {
    if (music)
      previous->StopMusic();
    else
      previous->Stop(id_);
  }
  // A 10 s clip with 4 s left resumes at 6 s. For a loop this is infinite, so it passes the test
  // below.
  const double left = until_ - Now();
  AudioDevice* d = scene().audio();
  if (!d || !(left > 0)) return;
  if (music)
    d->PlayMusic(playing_, heardVolume(), loop);
  else
    d->Play(id_, playing_, heardVolume(), loop, loop ? 0 : playing_->duration() - left);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_.reset();
  until_ = 0;
  AudioDevice* d = scene().audio();
  if (!d) return;
  if (music)
    d->StopMusic();
  else
    d->Stop(id_);
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  // The device's query is per voice, so music goes by the clock.
  if (!music)
    if (AudioDevice* d = scene().audio())
      if (auto heard = d->IsPlaying(id_)) return *heard;
  return Now() < until_;
}

std::shared_ptr<const AudioClip> AudioSource::playingClip() const {
  return isPlaying() ? playing_ : nullptr;
}

}  // namespace gh
