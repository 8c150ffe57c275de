// The managers of a battle on the real data and content, with views that only write down what
// they are asked to do: the game manager, the progress store, the wave schedule, the pool, the
// audio manager and the rating flag, and a camera that is not at the origin, so the screen edges
// and the vertical middle are worth checking.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/memory_preference_store.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "game/content/camera_framing.h"
#include "game/content/game_scene.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/managers/rate_controller.h"
#include "game/managers/wave_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"
#include "platform/services/analytics.h"

namespace gh::flow_test {

using GAME_STATE = GameManager::GAME_STATE;
using Calls = std::vector<std::string>;

// Every call the views received, in order, as "View.Operation", with the enemy stage at that
// moment.
struct CallLog {
  const DataManager* dm = nullptr;
  Calls calls;
  std::vector<int32_t> enemyStages;

  void Add(std::string call) {
    calls.push_back(std::move(call));
    enemyStages.push_back(dm ? dm->enemyStage : -1);
  }
  void Clear() {
    calls.clear();
    enemyStages.clear();
  }
};

// A view that writes down its fill, show and hide steps instead of drawing anything.
template <class V>
class Logged : public V {
 public:
  using V::ShowView;
  void InitView() override { Note("InitView"); }
  void ShowView() override { Note("ShowView"); }
  void HideView() override { Note("HideView"); }

  CallLog* log = nullptr;
  std::string name;

 protected:
  void Note(const std::string& op) {
    if (log) log->Add(name + "." + op);
  }
};

class LoggedBottomView : public Logged<BottomView> {
 public:
  void TutorialStep1() override { Note("TutorialStep1"); }
  void TutorialStep2() override { Note("TutorialStep2"); }
};

class LoggedBattleView : public Logged<BattleView> {
 public:
  void HideArrow() override { Note("HideArrow"); }
  void FadeWavePanel(int waveIndex) override { Note("FadeWavePanel" + std::to_string(waveIndex)); }
  void SpawnCoin(Vec3, double) override {}
};

class LoggedDailyTaskView : public Logged<DailyTaskView> {
 public:
  void Refresh() override { Note("Refresh"); }
  void RefreshRWTask() override { Note("RefreshRWTask"); }
};

// The top bar's own key handling (the gem fly-in) is not what these tests are about.
class LoggedTopView : public Logged<TopView> {
 public:
  void Update() override {}
};

// Equal points, or within `tolerance` on every axis, with both points in the message otherwise.
inline ::testing::AssertionResult SamePoint(Vec3 actual, Vec3 expected, float tolerance = 0) {
  auto off = [tolerance](float a, float b) { return !(std::fabs(a - b) <= tolerance); };
  if (!off(actual.x, expected.x) && !off(actual.y, expected.y) && !off(actual.z, expected.z))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

class FlowFixture : public ::testing::Test {
 protected:
  // Frames whose sums are exact in binary, so a wait ends in the frame that reaches its time.
  static constexpr float kFrame = 1.0f / 64;

  FlowFixture() {
    NameGameLayers(scene, data());
    BuildCamera();
    BuildManagers();
    BuildViews();
    dm->LoadData();
    dm->InitData();
    log.dm = dm;
    scene.Frame(0);  // start steps: the pool fills itself
  }

  static const GameData& data() { return testing::BuiltContent().data(); }
  static const Assets& assets() { return testing::BuiltContent().assets; }

  void BuildCamera() {
    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camera = &camObj.AddComponent<Camera>();
    camera->orthographicSize = kCameraOrthographicSize;
    camObj.transform().SetPosition({1.5f, -2, -10});
  }

  void BuildManagers() {
    GameObject& managers = scene.CreateObject("Managers");
    gm = &managers.AddComponent<GameManager>();
    gm->assets = &assets();
    gm->analytics = &events;
    gm->attribution = &events;
    dm = &managers.AddComponent<DataManager>(prefs, data());
    gm->dataManager = dm;
    pool = &managers.AddComponent<PoolManager>();
    pool->poolParent = &scene.CreateObject("Pool").transform();
    pool->initAmount = 2;
    pool->bloodVfxPrefab = assets().Template(kBloodVfxTemplate);
    gm->poolManager = pool;
    waves = &managers.AddComponent<WaveManager>();
    waves->waveConfig = data().waveConfig;
    gm->waveManager = waves;
    rate = &managers.AddComponent<RateController>();
    rate->prefs = &prefs;
    gm->rateController = rate;

    // The switches are read when the manager wakes, so its store goes in before that.
    GameObject& audioObj = scene.CreateObject("Audio");
    audioObj.SetActive(false);
    audio = &audioObj.AddComponent<AudioManager>();
    audio->prefs = &prefs;
    sound = &audioObj.AddComponent<AudioSource>();
    audio->gameSound = sound;
    audio->soundList = {Ref<AudioSource>(sound)};
    audioObj.SetActive(true);
  }

  template <class V>
  V& AddView(GameObject& holder, const char* name) {
    V& view = holder.AddComponent<V>();
    view.log = &log;
    view.name = name;
    return view;
  }

  void BuildViews() {
    GameObject& holder = scene.CreateObject("Views");
    ui = &holder.AddComponent<UIManager>();
    ui->homeView = &AddView<Logged<HomeView>>(holder, "Home");
    bottom = &AddView<LoggedBottomView>(holder, "Bottom");
    ui->bottomView = bottom;
    battle = &AddView<LoggedBattleView>(holder, "Battle");
    ui->battleView = battle;
    missions = &AddView<LoggedDailyTaskView>(holder, "DailyTask");
    ui->dailyTaskView = missions;
    ui->battleRewardView = &AddView<Logged<BattleRewardView>>(holder, "Reward");
    ui->topView = &AddView<LoggedTopView>(holder, "Top");
    GameObject& popup = scene.CreateObject("RatingPopup");
    popup.SetActive(false);
    ui->ratingPopup = popup;
    gm->uiManager = ui;
  }

  // Frames of kFrame until `seconds` of game time have passed.
  void Run(double seconds) {
    const double until = scene.time().time + seconds - 1e-9;
    while (scene.time().time < until) scene.Frame(kFrame);
  }

  bool PopupShown() const { return ui->ratingPopup->activeSelf(); }

  static const std::string& TemplateName(const std::string& templateId) {
    return assets().Template(templateId)->name;
  }
  // Objects made from the template of that id that still exist, those asked to go included
  // (they go at the end of the frame).
  int CountCopies(const std::string& templateId) const {
    int n = 0;
    for (auto& o : scene.objects())
      if (o->name() == TemplateName(templateId)) ++n;
    return n;
  }
  // Map objects of any age.
  int MapCopies() const {
    int n = 0;
    for (const StageConfig& age : data().stageConfig) n += CountCopies(age.MapPrefab);
    return n;
  }

  // Declared before the scene, so the scene and its objects go first.
  MemoryPreferenceStore prefs;
  RecordingEventLog events;
  CallLog log;
  Scene scene{5};

  Camera* camera = nullptr;
  GameManager* gm = nullptr;
  DataManager* dm = nullptr;
  PoolManager* pool = nullptr;
  WaveManager* waves = nullptr;
  RateController* rate = nullptr;
  AudioManager* audio = nullptr;
  AudioSource* sound = nullptr;
  UIManager* ui = nullptr;
  LoggedBottomView* bottom = nullptr;
  LoggedBattleView* battle = nullptr;
  LoggedDailyTaskView* missions = nullptr;
};

}  // namespace gh::flow_test
