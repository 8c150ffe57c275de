// The battle screens on the real data and content: the game manager with its progress store,
// the audio and pool managers, the ad manager, and under one canvas the battle interface, the
// reward screen and the no-ad overlay as the game builds them. The other screens are bare views;
// the mission panel counts its redraws.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content_fixture.h"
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
    NameGameLayers(scene, data());
    BuildManagers();
    BuildInterface();
    dm->LoadData();
    dm->InitData();
    scene.Frame(0);  // start steps
  }

  static const GameData& data() { return testing::BuiltContent().data(); }
  static const Assets& assets() { return testing::BuiltContent().assets; }

  void BuildManagers() {
    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camera = &camObj.AddComponent<Camera>();
    camera->orthographicSize = kCameraOrthographicSize;
    camObj.transform().SetPosition(kCameraPosition);

    GameObject& managers = scene.CreateObject("Managers");
    gm = &managers.AddComponent<GameManager>();
    gm->assets = &assets();
    dm = &managers.AddComponent<DataManager>(prefs, data());
    gm->dataManager = dm;
    audio = &managers.AddComponent<AudioManager>();
    audio->prefs = &prefs;
    sound = &managers.AddComponent<AudioSource>();
    audio->gameSound = sound;
    audio->soundList = {Ref<AudioSource>(sound)};
    audio->soundState = 1;
    pool = &managers.AddComponent<PoolManager>();
    pool->poolParent = &scene.CreateObject("Pool").transform();
    pool->initAmount = 1;
    pool->bloodVfxPrefab = assets().Template(kBloodVfxTemplate);
    gm->poolManager = pool;
    managers.AddComponent<Ads>();
  }

  void BuildInterface() {
    GameObject& canvasObj = scene.CreateObject("Canvas");
    canvasObj.AddComponent<RectTransform>();
    canvasObj.AddComponent<Canvas>();
    canvasObj.AddComponent<EventSystem>();
    ui = &canvasObj.AddComponent<UIManager>();
    GameObject& bare = scene.CreateObject("BareViews");
    ui->homeView = &bare.AddComponent<HomeView>();
    ui->bottomView = &bare.AddComponent<BottomView>();
    ui->topView = &bare.AddComponent<TopView>();
    missions = &bare.AddComponent<CountingDailyTaskView>();
    ui->dailyTaskView = missions;
    battle = &AddHiddenView<BattleView>(canvasObj, "BattleView");
    BuildBattleView(*battle, assets());
    ui->battleView = battle;
    reward = &AddHiddenView<BattleRewardView>(canvasObj, "BattleRewardView");
    BuildBattleRewardView(*reward, assets());
    ui->battleRewardView = reward;
    overlay = &BuildNoAdsOverlay(scene.CreateObject("Overlays"), assets());
    ui->NoAdsAvailableUI = overlay;
    gm->uiManager = ui;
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
  Scene scene{11};

  Camera* camera = nullptr;
  GameManager* gm = nullptr;
  DataManager* dm = nullptr;
  AudioManager* audio = nullptr;
  AudioSource* sound = nullptr;
  PoolManager* pool = nullptr;
  UIManager* ui = nullptr;
  CountingDailyTaskView* missions = nullptr;
  BattleView* battle = nullptr;
  BattleRewardView* reward = nullptr;
  GameObject* overlay = nullptr;
};

}  // namespace gh::ui_test
