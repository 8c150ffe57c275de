// The game's scene on the real data and content, with views that only write down what they are
// asked to do in place of the game's own, and a camera that is not at the origin, so the screen
// edges and the vertical middle are worth checking. Nothing loads the game by itself: the fixture
// loads the progress, a test starts play or a battle.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
#include "game_scene_fixture.h"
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
    camera->transform().SetPosition({1.5f, -2, -10});
    LogViews();
    dm->LoadData();
    dm->InitData();
    log.dm = dm;
    scene.Frame(0);  // start steps: the pool fills itself
  }

  static const GameData& data() { return *testing::RealGameData().data; }
  static const Assets& assets() { return testing::GameArt().assets; }

  static testing::SceneOptions Options(RecordingEventLog& events) {
    testing::SceneOptions o;
    o.services.analytics = &events;
    o.services.attribution = &events;
    o.seed = 5;
    o.loadingScreen = false;
    return o;
  }

  template <class V, class Slot>
  V& LogInstead(Slot* UIManager::*slot, const char* name) {
    V& view = game.Replace<V>(slot, name);
    view.log = &log;
    view.name = name;
    return view;
  }

  void LogViews() {
    LogInstead<Logged<HomeView>>(&UIManager::homeView, "Home");
    bottom = &LogInstead<LoggedBottomView>(&UIManager::bottomView, "Bottom");
    battle = &LogInstead<LoggedBattleView>(&UIManager::battleView, "Battle");
    missions = &LogInstead<LoggedDailyTaskView>(&UIManager::dailyTaskView, "DailyTask");
    LogInstead<Logged<BattleRewardView>>(&UIManager::battleRewardView, "Reward");
    LogInstead<LoggedTopView>(&UIManager::topView, "Top");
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
  testing::GameSceneFixture game{prefs, Options(events)};
  Scene& scene = game.scene();

  Camera* camera = game.refs().camera;
  GameManager* gm = game.refs().gameManager;
  DataManager* dm = game.refs().dataManager;
  PoolManager* pool = game.refs().poolManager;
  WaveManager* waves = game.refs().waveManager;
  RateController* rate = game.refs().rateController;
  AudioManager* audio = game.refs().audioManager;
  AudioSource* sound = audio->gameSound.get();
  UIManager* ui = game.refs().uiManager;
  LoggedBottomView* bottom = nullptr;
  LoggedBattleView* battle = nullptr;
  LoggedDailyTaskView* missions = nullptr;
};

}  // namespace gh::flow_test
