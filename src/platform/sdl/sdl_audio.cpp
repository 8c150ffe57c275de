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
  const char* driver = SDL_GetCurrentAudioDriver();
  a->driver_ = driver ? driver : "";
  a->owner_.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
  a->started_.assign(a->owner_.size(), 0);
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
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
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

void SdlAudio::Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume,
                    bool loop) {
  if (!clip) return Stop(source);
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return Stop(source);
  const int channel = ChannelFor(source);
  Mix_Volume(channel, MixVolume(volume));
  // Playing on a channel cuts off what it was playing: the source starts over.
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  started_[size_t(channel)] = ++plays_;
}

void SdlAudio::Stop(SourceId source) {
  if (auto it = channelOf_.find(source); it != channelOf_.end()) Mix_HaltChannel(it->second);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
  if (auto it = channelOf_.find(source); it != channelOf_.end())
    Mix_Volume(it->second, MixVolume(volume));
}

std::optional<bool> SdlAudio::IsPlaying(SourceId source) const {
  auto it = channelOf_.find(source);
  return it != channelOf_.end() && Mix_Playing(it->second) != 0;
}

int SdlAudio::ChannelFor(SourceId source) {
  if (auto it = channelOf_.find(source); it != channelOf_.end()) return it->second;
  const int channel = FreeChannel();
  owner_[size_t(channel)] = source;
  channelOf_[source] = channel;
  return channel;
}

int SdlAudio::FreeChannel() {
  for (size_t c = 0; c < owner_.size(); ++c)
    if (owner_[c] == 0) return int(c);
  // A source keeps its channel between plays; take back those whose sound has ended.
  int idle = -1;
  for (size_t c = 0; c < owner_.size(); ++c)
    if (!Mix_Playing(int(c))) {
      Release(int(c));
      if (idle < 0) idle = int(c);
    }
  if (idle >= 0) return idle;
  if (int(owner_.size()) < kMaxChannels) {
    const size_t had = owner_.size();
    const int want = std::min(kMaxChannels, std::max(kFirstChannels, int(had) * 2));
    owner_.resize(size_t(Mix_AllocateChannels(want)), 0);
    started_.resize(owner_.size(), 0);
    if (owner_.size() > had) return int(had);
  }
  const auto oldest = std::min_element(started_.begin(), started_.end());
  const int channel = int(oldest - started_.begin());
  Mix_HaltChannel(channel);
  Release(channel);
  return channel;
}

void SdlAudio::Release(int channel) {
  SourceId& owner = owner_[size_t(channel)];
  if (owner != 0) channelOf_.erase(owner);
  owner = 0;
}

void SdlAudio::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return StopMusic();
  if (clip != musicClip_) {
    Mix_HaltMusic();
    music_.reset();
    musicClip_ = clip;
    std::string error;
    musicBytes_ = WavBytes(*clip, &error);
    if (!musicBytes_.empty()) {
      music_.reset(
          Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), int(musicBytes_.size())), 1));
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
