// The settings screen behind the settings tab: the music, sound and vibration switches, whose
// states the audio manager holds, applies and stores, and three link buttons that leave the game
// for the store page, the privacy policy and the game's forum. The screen keeps nothing itself:
// each opening shows the switches as the audio manager has them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class AudioManager;
class Button;
class GameObject;
class LinkOpener;

class SettingView : public BaseView {
 public:
  // The two faces of each switch; exactly one of a pair shows.
  Ref<GameObject> musicOn, musicOff;
  Ref<GameObject> soundOn, soundOff;
  Ref<GameObject> vibrationOn, vibrationOff;
  std::string androidGameUrl;
  std::string privacyUrl;
  std::string redditUrl;
  // Kept with the others of the data file; no button opens them.
  std::string iosGameUrl, termUrl, contactUrl;
  // Set by the scene; none: the link buttons open nothing.
  LinkOpener* links = nullptr;

  // The controls, for the headless player and the tests (the buttons call the operations).
  Ref<Button> musicBtn, soundBtn, vibrationBtn;
  Ref<Button> rateBtn, privacyBtn, redditBtn;

  void InitView() override;

  void ToggleMusic();
  void ToggleSound();
  void ToggleHaptic();

  void RateUs();
  void Privacy();
  void JoinReddit();

 private:
  using Toggle = void (AudioManager::*)(bool);
  // Flips one switch: from a state other than 0 to off, from 0 to on.
  static void Flip(int32_t AudioManager::*state, Toggle toggle, const Ref<GameObject>& on,
                   const Ref<GameObject>& off);
  void Open(const std::string& url) const;
};

}  // namespace gh
