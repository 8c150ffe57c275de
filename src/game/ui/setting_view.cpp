#include "game/ui/setting_view.h"

#include "engine/game_object.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "platform/services/link_opener.h"

namespace gh {

namespace {

void ShowFaces(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn) {
  if (GameObject* o = on.get()) o->SetActive(isOn);
  if (GameObject* o = off.get()) o->SetActive(!isOn);
}

}  // namespace

void SettingView::InitView() {
  const AudioManager* audio = current::Audio();
  if (!audio) return;
  ShowFaces(musicOn, musicOff, audio->musicState != 0);
  ShowFaces(soundOn, soundOff, audio->soundState != 0);
  ShowFaces(vibrationOn, vibrationOff, audio->hapticState != 0);
}

void SettingView::Flip(int32_t AudioManager::*state, Toggle toggle, const Ref<GameObject>& on,
                       const Ref<GameObject>& off) {
  AudioManager* audio = current::Audio();
  if (!audio) return;
  const bool turnOn = audio->*state == 0;
  ShowFaces(on, off, turnOn);
  (audio->*toggle)(turnOn);
}

void SettingView::ToggleMusic() {
  Flip(&AudioManager::musicState, &AudioManager::ToogleMusic, musicOn, musicOff);
}

void SettingView::ToggleSound() {
  Flip(&AudioManager::soundState, &AudioManager::ToogleSound, soundOn, soundOff);
}

void SettingView::ToggleHaptic() {
  Flip(&AudioManager::hapticState, &AudioManager::ToogleHaptic, vibrationOn, vibrationOff);
}

void SettingView::Open(const std::string& url) const {
  if (links) links->OpenURL(url);
}

void SettingView::RateUs() {
  Open(androidGameUrl);
}

void SettingView::Privacy() {
  Open(privacyUrl);
}

void SettingView::JoinReddit() {
  Open(redditUrl);
}

}  // namespace gh
