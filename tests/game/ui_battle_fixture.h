// The battle screens in the game's scene on the real data and content, the battle interface, the
// reward screen and the no-ad overlay as the game builds them; the mission panel counts its
// redraws instead. Nothing loads the game by itself: the fixture loads the progress.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/memory_preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/content/camera_framing.h"
#include "game/content/game_scene.h"
#include "game/managers/ads.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/battle_reward_view_layout.h"
#include "game/ui/battle_view_layout.h"
#include "game/ui/no_ads_overlay.h"
#include "game/ui/ui_manager.h"
#include "game/ui/unit_game_view.h"
#include "game/ui/view_factory.h"
#include "game/ui/views.h"
#include "game_scene_fixture.h"

namespace gh::ui_test {

using GAME_STATE = GameManager::GAME_STATE;

class CountingDailyTaskView : public DailyTaskView {
 public:
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

class UiBattleFixture : public ::testing::Test {
 protected:
  UiBattleFixture() {
    missions = &game.Replace<CountingDailyTaskView>(&UIManager::dailyTaskView, "DailyTaskView");
    dm->LoadData();
    dm->InitData();
    scene.Frame(0);  // start steps
  }

  static const GameData& data() { return *testing::RealGameData().data; }
  static const Assets& assets() { return testing::GameArt().assets; }
  static testing::SceneOptions Options() {
    testing::SceneOptions o;
    o.seed = 11;
    o.loadingScreen = false;
    return o;
  }

  // The battle screen set up and faded in, as the Battle button leaves it, then the battle on.
  void StartBattle() {
    dm->InitData();
    battle->InitView();
    battle->ShowView();
    Run(0.2f, 0.05f);
    gm->currentGameState = GAME_STATE::IN_BATTLE;
  }

  void Run(float seconds, float frame = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += frame) scene.Frame(frame);
  }

  void Tap(Vec2 at) {
    scene.input().Tap(at);
    scene.Frame(0);
  }

  UnitGameView& Key(int slot) { return *battle->unitGameViewArr[size_t(slot)]; }
  int32_t Cost(int slot) const {
    return dm->stageConfig[size_t(dm->playerStage)].unitData[size_t(slot)].foodGenerator;
  }
  bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
  const AudioClip* Heard() const { return sound->playingClip().get(); }
  const AudioClip* Clip(const std::string& id) const { return assets().Clip(id).get(); }

  // Declared after the store, so the scene and its objects go first.
  MemoryPreferenceStore prefs;
  testing::GameSceneFixture game{prefs, Options()};
  Scene& scene = game.scene();

  Camera* camera = game.refs().camera;
  GameManager* gm = game.refs().gameManager;
  DataManager* dm = game.refs().dataManager;
  AudioManager* audio = game.refs().audioManager;
  AudioSource* sound = audio->gameSound.get();
  PoolManager* pool = game.refs().poolManager;
  UIManager* ui = game.refs().uiManager;
  CountingDailyTaskView* missions = nullptr;
  BattleView* battle = ui->battleView;
  BattleRewardView* reward = ui->battleRewardView;
  GameObject* overlay = ui->NoAdsAvailableUI.get();
};

}  // namespace gh::ui_test
