// The whole game scene on the real data for the interface tests: a fresh scene and store per
// test, frames stepped by hand and taps injected on the buttons' places in the canvas.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/game_object.h"
#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/loading_view.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"
#include "game_scene_fixture.h"

namespace gh::ui_test {

using testing::GameArt;

class UiGameTest : public ::testing::Test {
 protected:
  // Frames whose sums are exact in binary, so a tween or a wait ends in the frame that reaches
  // its time rather than one frame later.
  static constexpr float kFrame = 1.0f / 64;
  static constexpr float kFineFrame = 1.0f / 128;

  // The scene as the game starts it, with the overlay waiting `timeLoading` seconds.
  void Build(float timeLoading) {
    const GameDataLoad& load = testing::RealGameData();
    ASSERT_TRUE(load) << load.error;
    game.reset();  // the last build's scene goes before the data it was built from
    data = std::make_unique<GameData>(*load.data);
    data->scene.loadingView.timeLoading = timeLoading;
    if (editData) editData(*data);
    testing::SceneOptions options;
    options.data = data.get();
    options.services = services;
    game = std::make_unique<testing::GameSceneFixture>(prefs, options);
    scene = &game->scene();
    refs = game->refs();
    loading = refs.loadingView;
    ASSERT_TRUE(loading);
  }

  // Built, loaded, the overlay gone and the home screens faded in.
  void Boot() {
    Build(0);
    for (int i = 0; i < 100 && loading->gameObject().activeSelf(); ++i) scene->Frame(kFrame);
    ASSERT_FALSE(loading->gameObject().activeSelf());
    Run(0.2f);
  }

  void Run(float seconds, float dt = kFrame) {
    const int frames = int(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) scene->Frame(dt);
  }
  // Frames of `dt` until `seconds` of game time have passed since `from`.
  void RunUntil(double from, double seconds, float dt = kFineFrame) {
    while (scene->time().time < from + seconds - 1e-6) scene->Frame(dt);
  }
  // A tap on the element's centre, handled at the start of the next frame.
  void Tap(const Component& element) {
    scene->input().Tap(ui::TapPoint(element));
    scene->Frame(kFrame);
  }
  double now() const { return scene->time().time; }

  UIManager& ui() { return *refs.uiManager; }
  DataManager& dm() { return *refs.dataManager; }
  GameManager& gm() { return *refs.gameManager; }
  HomeView& home() { return *ui().homeView; }
  TopView& top() { return *ui().topView; }
  DailyTaskView& mission() { return *ui().dailyTaskView; }

  MemoryPreferenceStore prefs;
  // What a test hands the scene before Build; none by default (no ads are ever ready).
  GameServices services;
  // A change to the real data before the scene is built from it.
  std::function<void(GameData&)> editData;
  std::unique_ptr<GameData> data;
  std::unique_ptr<testing::GameSceneFixture> game;
  Scene* scene = nullptr;
  GameSceneRefs refs;
  LoadingView* loading = nullptr;
};

}  // namespace gh::ui_test
