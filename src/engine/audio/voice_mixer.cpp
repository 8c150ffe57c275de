/*
 * Sums the playing voices into a float bus and limits the result. Control calls edit voices_ while
 * Mix reads and advances it on another thread, so the public methods that touch the list take
 * mutex_; StopOldest and AddVoice expect it to be held already. A voice stays listed until it is
 * stopped, replaced, pushed out or played to its end, and IsPlaying simply reports that presence.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace gh {

namespace {

// std::clamp would let a NaN through, and a NaN gain would spoil every sample it is added to.
float SafeVolume(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

VoiceMixer::VoiceMixer(int sampleRate, int channels)
    : sampleRate_(sampleRate),
      channels_(std::max(1, channels)),
      limiter_(sampleRate, std::max(1, channels)) {}

void VoiceMixer::Start(SourceId source, Samples pcm, const void* clip, float volume, bool loop,
                       size_t fromFrame) {
  std::lock_guard lock(mutex_);
  // Done before the checks below, so starting empty samples still silences the source, and its old
  // voice is not counted as a copy.
  std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
  if (!pcm.data || pcm.frames == 0 || pcm.channels < 1) return;
  // In a 100-frame loop, frame 250 becomes 50; a clip that does not loop would already be over.
  if (fromFrame >= pcm.frames) {
    if (!loop) return;
    fromFrame %= pcm.frames;
  }
  int copies = 0;
  for (const Voice& v : voices_) copies += v.clip == clip ? 1 : 0;
  if (copies >= kMaxCopies) StopOldest(clip);
  if (voices_.size() >= kMaxVoices) StopOldest(nullptr);
  voices_.push_back({source, pcm, clip, SafeVolume(volume), loop, fromFrame, ++starts_});
}

// The oldest voice of that clip, or of any clip when `clip` is null.
void VoiceMixer::StopOldest(const void* clip) {
  auto oldest = voices_.end();
  for (auto it = voices_.begin(); it != voices_.end(); ++it)
    if ((!clip || it->clip == clip) && (oldest == voices_.end() || it->started < oldest->started))
      oldest = it;
  if (oldest != voices_.end()) voices_.erase(oldest);
}

void VoiceMixer::Stop(SourceId source) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

void VoiceMixer::SetVolume(SourceId source, float volume) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.source == source) v.volume = SafeVolume(volume);
}

bool VoiceMixer::IsPlaying(SourceId source) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [source](const Voice& v) { return v.source == source; });
}

size_t VoiceMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

bool VoiceMixer::AddVoice(Voice& v, float* bus, size_t frames) const {
  const size_t out = size_t(channels_);
  const size_t in = size_t(v.pcm.channels);
  // Maps 16-bit full scale to 1: a sample of -16384 at volume 0.5 adds -0.25.
  const float gain = v.volume / 32768.0f;
  for (size_t f = 0; f < frames; ++f) {
    // Tested on each frame, so a loop can wrap in the middle of a buffer.
    if (v.at >= v.pcm.frames) {
      if (!v.loop) return false;
      v.at = 0;
    }
    const int16_t* frame = v.pcm.data + v.at * in;
    float* to = bus + f * out;
    // Output channels past the clip's last one repeat it; surplus clip channels are dropped.
    for (size_t c = 0; c < out; ++c) to[c] += float(frame[std::min(c, in - 1)]) * gain;
    ++v.at;
  }
  // A clip ending exactly with the buffer is removed now, not at the next Mix.
  return v.loop || v.at < v.pcm.frames;
}

void VoiceMixer::Mix(float* bus, size_t frames) {
  {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) { return !AddVoice(v, bus, frames); });
  }
  // Runs outside the lock because only Mix uses limiter_, so two Mix calls must not overlap.
  limiter_.Process(bus, frames);
}

}  // namespace gh
