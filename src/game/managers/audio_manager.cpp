/*
 * Applies the stored music, sound and vibration switches on waking, then plays the game's event
 * sounds through one shared source. Awake fills in and reads the preference store, passes each
 * switch through its Toogle method and only then claims the static instance. The public Play
 * methods look up the clip configuration in the current data manager on each call and hand one
 * clip to the private Play, which drops it when sound is off or the source or the assets are
 * missing.
 */
#include "game/managers/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

SceneCurrent<AudioManager> AudioManager::instance;

namespace {
constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundKey = "Sound";
constexpr const char* kHapticKey = "Haptic";
}  // namespace

void AudioManager::Awake() {
  // Only a missing key is set to 1, so a first run starts with all three switches on while a saved
  // 0 survives. Without a store each switch reads as off.
  for (const char* key : {kMusicKey, kSoundKey, kHapticKey})
    if (prefs && !prefs->HasKey(key)) prefs->SetInt(key, 1);
  auto stored = [this](const char* key) { return prefs && prefs->GetInt(key, 0) == 1; };
  bool on = stored(kMusicKey);
  musicState = on ? 1 : 0;
  // The toggle also writes the value back, so the store ends up with 0 or 1: a saved 2 reads as
  // off and is stored as 0.
  ToogleMusic(on);
  on = stored(kSoundKey);
  soundState = on ? 1 : 0;
  ToogleSound(on);
  on = stored(kHapticKey);
  hapticState = on ? 1 : 0;
  ToogleHaptic(on);

  // A second manager has applied the stored switches to its own sources; it goes now.
  if (scene().FindObjectsOfType<AudioManager>(true).size() >= 2) {
    scene().Destroy(gameObject());
    return;
  }
  instance.Claim(*this);
}

void AudioManager::OnDestroy() {
  instance.Release(*this);
}

void AudioManager::ToogleMusic(bool isOn) {
  musicState = isOn ? 1 : 0;
  if (AudioSource* music = backgroundMusic.get()) music->SetVolume(isOn ? 1.0f : 0.0f);
  if (prefs) prefs->SetInt(kMusicKey, musicState);
}

void AudioManager::ToogleSound(bool isOn) {
  for (auto& source : soundList)
    if (source) source->SetVolume(isOn ? 1.0f : 0.0f);
  soundState = isOn ? 1 : 0;
  if (prefs) prefs->SetInt(kSoundKey, soundState);
}

void AudioManager::ToogleHaptic(bool isOn) {
  hapticState = isOn ? 1 : 0;
  if (prefs) prefs->SetInt(kHapticKey, hapticState);
}

void AudioManager::Play(const AudioClipRef& clip) {
  if (soundState == 0) return;
  AudioSource* source = gameSound.get();
  const Assets* assets = current::GameAssets();
  if (!source || !assets) return;
  source->clip = assets->Clip(clip);
  source->Play();
}

namespace {
const SfxConfig* Sounds() {
  DataManager* dm = current::Data();
  return dm ? &dm->soundConfig : nullptr;
}
}  // namespace

void AudioManager::PlayStartBattle() {
  if (auto* s = Sounds()) Play(s->StartBattle);
}
void AudioManager::PlayCoinDrop() {
  if (auto* s = Sounds(); s && !s->CoinDrop.empty()) Play(s->CoinDrop.front());
}
void AudioManager::PlayCoinCollect() {
  auto* s = Sounds();
  // Play checks soundState too, but testing it here keeps a muted call from drawing a number from
  // the scene's random generator.
  if (!s || s->CoinCollected.empty() || soundState == 0) return;
  Play(s->CoinCollected[size_t(scene().random().Range(0, int(s->CoinCollected.size())))]);
}
void AudioManager::PlayBtnDown() {
  if (auto* s = Sounds()) Play(s->TabButtonDown);
}
void AudioManager::PlayBtnUp() {
  if (auto* s = Sounds()) Play(s->TabButtonUp);
}
void AudioManager::PlayOpenCard() {
  if (auto* s = Sounds()) Play(s->CardSummon);
}
void AudioManager::PlayUpgradeCard() {
  if (auto* s = Sounds()) Play(s->CardUpgrade);
}
void AudioManager::PlayEvole() {
  if (auto* s = Sounds()) Play(s->Evolve);
}
void AudioManager::PlayExplosion() {
  if (auto* s = Sounds(); s && !s->BaseDestroyedClips.empty()) Play(s->BaseDestroyedClips.front());
}

}  // namespace gh
