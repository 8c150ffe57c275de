// Interface and event sounds on one shared source, the music volume, and the music, sound and
// vibration switches kept in the preference store.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/configs/asset_ref.h"
#include "game/managers/scene_current.h"

namespace gh {

class AudioSource;
class PreferenceStore;

class AudioManager : public Behaviour {
 public:
  Ref<AudioSource> gameSound;
  Ref<AudioSource> backgroundMusic;
  std::vector<Ref<AudioSource>> soundList;
  static SceneCurrent<AudioManager> instance;
  int32_t musicState = 0;
  int32_t soundState = 0;
  int32_t hapticState = 0;

  // The store the switches live in; set by the scene before the manager wakes.
  PreferenceStore* prefs = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void ToogleMusic(bool isOn);
  void ToogleSound(bool isOn);
  void ToogleHaptic(bool isOn);

  void PlayStartBattle();
  void PlayCoinDrop();
  void PlayCoinCollect();
  void PlayBtnDown();
  void PlayBtnUp();
  void PlayOpenCard();
  void PlayUpgradeCard();
  void PlayEvole();
  void PlayExplosion();

 private:
  void Play(const AudioClipRef& clip);
};

}  // namespace gh
