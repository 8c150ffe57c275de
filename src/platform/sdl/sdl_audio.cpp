#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "platform/sdl/sdl_wav.h"

namespace gh::sdl {
namespace {

int MixVolume(float v) {
  if (std::isnan(v)) return 0;
  return int(std::lround(std::clamp(v, 0.0f, 1.0f) * float(MIX_MAX_VOLUME)));
}

// The way back from the bus, so that a sample passing it unchanged comes out as it went in.
int16_t ToSample(float v) {
  const float scaled = std::round(v * 32768.0f);
  return int16_t(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = "no audio device: " + why;
    return nullptr;
  };
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0) return fail("the mixer is already open");
  std::unique_ptr<SdlAudio> a(new SdlAudio);
  a->audio_ = std::make_unique<Subsystem>(SDL_INIT_AUDIO);
  if (!a->audio_->ok()) return fail(SDL_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return fail(Mix_GetError());
  a->mixerOpen_ = true;
  // The device may have taken another rate or channel count; the sample format stays.
  if (Mix_QuerySpec(&a->rate_, &format, &a->channels_) == 0 || format != AUDIO_S16SYS ||
      a->channels_ < 1)
    return fail("the device does not take 16-bit samples");
  const char* driver = SDL_GetCurrentAudioDriver();
  a->driver_ = driver ? driver : "";
  a->mixer_ = std::make_unique<VoiceMixer>(a->rate_, a->channels_);
  Mix_SetPostMix(&SdlAudio::MixBus, a.get());
  return a;
}

std::unique_ptr<SdlAudio> SdlAudio::OpenOrLog() {
  std::string error;
  auto a = Open(&error);
  if (!a) Log::Error(error + "; the game plays silently");
  return a;
}

SdlAudio::~SdlAudio() {
  if (!mixerOpen_) return;
  // Nothing may still be mixing from a chunk or the music bytes as they go.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltMusic();
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
}

// Runs on the audio thread after SDL_mixer has put the music into `stream`: the voices join it
// on the float bus, and the limited sum goes back out.
void SdlAudio::MixBus(void* self, Uint8* stream, int len) {
  auto& a = *static_cast<SdlAudio*>(self);
  auto* samples = reinterpret_cast<int16_t*>(stream);
  const size_t count = size_t(len) / sizeof(int16_t);
  const size_t frames = count / size_t(a.channels_);
  a.bus_.resize(count);
  for (size_t i = 0; i < count; ++i) a.bus_[i] = float(samples[i]) / 32768.0f;
  a.mixer_->Mix(a.bus_.data(), frames);
  for (size_t i = 0; i < count; ++i) samples[i] = ToSample(a.bus_[i]);
  std::lock_guard lock(a.tapMutex_);
  if (a.tap_) a.tap_(samples, count);
}

void SdlAudio::SetOutputTap(OutputTap tap) {
  std::lock_guard lock(tapMutex_);
  tap_ = std::move(tap);
}

const Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk.get();
  std::string error;
  std::vector<uint8_t> wav = WavBytes(*clip, &error);
  ChunkPtr chunk;
  if (!wav.empty()) {
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1));
    if (!chunk) error = "clip \"" + clip->name + "\" could not be loaded: " + Mix_GetError();
  }
  if (!chunk) Log::Error(error);
  return chunks_.emplace(clip.get(), Converted{clip, std::move(chunk)}).first->second.chunk.get();
}

void SdlAudio::Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                    double fromSeconds) {
  const Mix_Chunk* chunk = clip ? ChunkFor(clip) : nullptr;
  if (!chunk) return Stop(source);
  VoiceMixer::Samples pcm;
  pcm.data = reinterpret_cast<const int16_t*>(chunk->abuf);
  pcm.channels = channels_;
  pcm.frames = size_t(chunk->alen) / sizeof(int16_t) / size_t(channels_);
  const double from = std::isfinite(fromSeconds) && fromSeconds > 0 ? fromSeconds : 0;
  mixer_->Start(source, pcm, chunk, volume, loop, size_t(from * double(rate_)));
}

void SdlAudio::Stop(SourceId source) {
  mixer_->Stop(source);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
  mixer_->SetVolume(source, volume);
}

std::optional<bool> SdlAudio::IsPlaying(SourceId source) const {
  return mixer_->IsPlaying(source);
}

void SdlAudio::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return StopMusic();
  if (clip != musicClip_) {
    Mix_HaltMusic();
    music_.reset();
    musicClip_ = clip;
    std::string error;
    // The music owns its stream, and the stream the clip: its samples are read where they lie.
    if (SDL_RWops* stream = WavStream(clip, &error)) {
      music_.reset(Mix_LoadMUS_RW(stream, 1));
      if (!music_) error = "music \"" + clip->name + "\" could not be loaded: " + Mix_GetError();
    }
    if (!music_) Log::Error(error);
  }
  if (!music_) return;
  Mix_VolumeMusic(MixVolume(volume));
  Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
  Mix_VolumeMusic(MixVolume(volume));
}

}  // namespace gh::sdl
