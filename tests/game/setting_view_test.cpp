// The settings screen in the game's scene: its switches show and flip the audio manager's
// states, which the manager applies and stores, and its link keys open the data file's links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/managers/audio_manager.h"
#include "game/ui/bottom_view.h"
#include "game/ui/setting_view.h"
#include "platform/services/link_opener.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

// The tests reach the settings screen the way a player does, through a tap on its tab, then tap
// its buttons and compare the results in separate places: the audio manager's state fields, the
// stored preferences, the on and off objects and the volumes of the two audio sources. Preferences
// and services have to be set before OpenSettings(), because that call boots the scene. The switch
// cases share one table of member pointers, so a single loop covers all three, while link taps end
// in a recorder that keeps the opened links instead of launching anything.
class SettingViewTest : public UiGameTest {
 protected:
  // Nothing boots here, so a test can still change preferences or services first. Step 5 leaves
  // the tabs open; for a new player the settings tab is locked and its tap would only play a
  // sound.
  void SetUp() override {
    prefs.SetInt("Tutorial", 5);
    services.online.links = &links;
  }
  // The 0.2 s outlasts the 0.1 s for which the tabs slide and refuse another switch, so a test may
  // tap a tab right afterwards.
  void OpenSettings() {
    Boot();
    Tap(*ui().bottomView->settingTab->tabButton);
    Run(0.2f);
    ASSERT_TRUE(settings().isShow);
  }
  SettingView& settings() { return *ui().settingView; }
  AudioManager& audio() { return *refs.audioManager; }
  // "on", "off", or "?" when both faces or neither show.
  static std::string Faces(const Ref<GameObject>& on, const Ref<GameObject>& off) {
    const bool a = on->activeSelf(), b = off->activeSelf();
    return a == b ? "?" : (a ? "on" : "off");
  }

  RecordingLinkOpener links;
};

// Pointers to members rather than to objects let the table exist before any scene does; each test
// applies them to the view and audio manager it has booted. The vibration row is the one whose
// label differs from its state and key, which both say haptic.
struct Switch {
  const char* name;
  Ref<Button> SettingView::*button;
  Ref<GameObject> SettingView::*on;
  Ref<GameObject> SettingView::*off;
  int32_t AudioManager::*state;
  const char* key;
};

const Switch kSwitches[] = {
    {"music", &SettingView::musicBtn, &SettingView::musicOn, &SettingView::musicOff,
     &AudioManager::musicState, "Music"},
    {"sound", &SettingView::soundBtn, &SettingView::soundOn, &SettingView::soundOff,
     &AudioManager::soundState, "Sound"},
    {"vibration", &SettingView::vibrationBtn, &SettingView::vibrationOn, &SettingView::vibrationOff,
     &AudioManager::hapticState, "Haptic"},
};

TEST_F(SettingViewTest, EachSwitchFlipsOffAndOnAgainAndIsStoredEachTime) {
  OpenSettings();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.name);
    SettingView& v = settings();
    EXPECT_EQ(Faces(v.*(s.on), v.*(s.off)), "on");
    // Opening the tab played its own sound, which has to be silenced or the isPlaying() check at
    // the end of the pass could see it.
    audio().gameSound->Stop();
    Tap(*(v.*(s.button)));
    EXPECT_EQ(audio().*(s.state), 0);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(prefs.GetInt(s.key, -1), 0);
    EXPECT_EQ(Faces(v.*(s.on), v.*(s.off)), "off");
    Tap(*(v.*(s.button)));
    EXPECT_EQ(audio().*(s.state), 1);
    EXPECT_EQ(prefs.GetInt(s.key, -1), 1);
    EXPECT_EQ(Faces(v.*(s.on), v.*(s.off)), "on");
    EXPECT_FALSE(audio().gameSound->isPlaying()) << "the switches make no sound";
  }
}

// The taps interleave the two switches, so that each is changed once while the other is on and
// once while it is off. A switch that also touched the other's source would fail one of the volume
// checks.
TEST_F(SettingViewTest, MusicAndSoundSwitchesSetTheirVolumes) {
  OpenSettings();
  AudioSource& music = *audio().backgroundMusic;
  AudioSource& sounds = *audio().gameSound;
  Tap(*settings().musicBtn);
  EXPECT_EQ(music.volume(), 0);
  EXPECT_EQ(sounds.volume(), 1);
  Tap(*settings().soundBtn);
  EXPECT_EQ(sounds.volume(), 0);
  Tap(*settings().musicBtn);
  EXPECT_EQ(music.volume(), 1);
  EXPECT_EQ(sounds.volume(), 0);
  Tap(*settings().soundBtn);
  EXPECT_EQ(sounds.volume(), 1);
}

TEST_F(SettingViewTest, AnyStateOtherThanZeroShowsAsOnAndFlipsOff) {
  OpenSettings();
  // These writes bypass the switches, so the faces are read only after leaving for the battle tab
  // and coming back, which shows the screen anew.
  audio().musicState = 7;
  audio().hapticState = -2;
  audio().soundState = 0;
  Tap(*ui().bottomView->battleTab->tabButton);
  Run(0.2f);
  Tap(*ui().bottomView->settingTab->tabButton);
  Run(0.2f);
  EXPECT_EQ(Faces(settings().musicOn, settings().musicOff), "on");
  EXPECT_EQ(Faces(settings().vibrationOn, settings().vibrationOff), "on");
  EXPECT_EQ(Faces(settings().soundOn, settings().soundOff), "off");
  Tap(*settings().musicBtn);
  // Flipping goes by zero or not zero: 7 becomes 0, where a plain 1 - state would give -6.
  EXPECT_EQ(audio().musicState, 0);
  EXPECT_EQ(prefs.GetInt("Music", -1), 0);
}

TEST_F(SettingViewTest, AfterARestartTheSwitchesShowAsStored) {
  prefs.SetInt("Music", 0);
  prefs.SetInt("Sound", 1);
  prefs.SetInt("Haptic", 0);
  OpenSettings();
  EXPECT_EQ(Faces(settings().musicOn, settings().musicOff), "off");
  EXPECT_EQ(Faces(settings().soundOn, settings().soundOff), "on");
  EXPECT_EQ(Faces(settings().vibrationOn, settings().vibrationOff), "off");
  // The stored 0 has to reach the audio source too, not just the switch's face.
  EXPECT_EQ(audio().backgroundMusic->volume(), 0);
}

TEST_F(SettingViewTest, EachLinkKeyOpensItsLinkFromTheDataFileAndNothingElse) {
  OpenSettings();
  const SettingViewSettings& urls = data->scene.settingView;
  const std::vector<std::pair<Ref<Button> SettingView::*, std::string>> keys = {
      {&SettingView::rateBtn, urls.androidGameUrl},
      {&SettingView::privacyBtn, urls.privacyUrl},
      {&SettingView::redditBtn, urls.redditUrl},
  };
  for (const auto& [button, url] : keys) {
    SCOPED_TRACE(url);
    // Emptied for each key, so that the comparison with a one-element list also catches a link
    // opened twice or a second link beside the right one.
    links.opened.clear();
    audio().gameSound->Stop();
    Tap(*(settings().*button));
    EXPECT_EQ(links.opened, std::vector<std::string>{url});
    EXPECT_FALSE(audio().gameSound->isPlaying());
    EXPECT_TRUE(settings().isShow) << "the screen stays";
  }
}

TEST_F(SettingViewTest, WithoutALinkOpenerTheLinkKeysDoNothing) {
  // Replaces the pointer from SetUp() before the boot. The recorder is then unconnected, so what
  // counts is that the tap is harmless and the screen stays open.
  services.online.links = nullptr;
  OpenSettings();
  Tap(*settings().rateBtn);
  EXPECT_TRUE(links.opened.empty());
  EXPECT_TRUE(settings().isShow);
}

}  // namespace
}  // namespace gh::ui_test
