// The card screen, its result view and the details popup in the game's own scene on the real
// data: the card tab opened as the tab bar opens it, cards owned at a chosen level and copies,
// and the interface sounds heard, in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "game/card_test_steps.h"
#include "game/managers/audio_manager.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_details_view.h"
#include "game/ui/card_open_list_view.h"
#include "game/ui/card_view.h"
#include "game/ui_game_fixture.h"

namespace gh::ui_test {

// The clips the game's shared interface source starts, by name.
class HeardClips : public AudioDevice {
 public:
  SourceId source = 0;
  std::vector<std::string> played;

  void Play(SourceId id, std::shared_ptr<const AudioClip> clip, float, bool, double) override {
    if (id == source && clip) played.push_back(clip->name);
  }
  void Stop(SourceId) override {}
  void SetVolume(SourceId, float) override {}
  void PlayMusic(std::shared_ptr<const AudioClip>, float, bool) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
};

class CardScreensTest : public UiGameTest {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    if (scene) scene->SetAudioDevice(nullptr);  // the device goes before the scene
  }

  CardCollectionView& cards() { return *ui().cardCollectionView; }
  CardOpenListView& result() { return *ui().cardOpenListView; }
  CardDetailsView& details() { return *ui().cardDetailsView; }
  const CardDataItem& Card(int i) { return dm().cardDataCollection[size_t(i)]; }
  const CardDataConfig& Definition(int i) { return *Card(i).cardData; }

  // A new run of the game on the progress saved so far, heard from its start.
  void Restart() {
    Boot();
    heard.source = refs.audioManager->gameSound->id();
    scene->SetAudioDevice(&heard);
  }
  void CardTab() {
    testing::SelectCardTab(*ui().bottomView, [this](float s) { Run(s); });
  }
  // Card `index` owned at `level` with `copies`, saved; the grid shows it after a Restart.
  void Own(int index, int level, int copies) { testing::OwnCard(dm(), index, level, copies); }
  // Opaque and taking taps.
  static bool Shown(const CanvasGroup& g) {
    return g.alpha == 1 && g.interactable && g.blocksRaycasts;
  }
  static bool Gone(const CanvasGroup& g) {
    return g.alpha == 0 && !g.interactable && !g.blocksRaycasts;
  }
  std::string ClipName(const AudioClipRef& id) const {
    auto clip = GameArt().assets.Clip(id);
    return clip ? clip->name : std::string();
  }

  HeardClips heard;
};

}  // namespace gh::ui_test
