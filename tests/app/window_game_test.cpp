// The window game as the program starts it, on SDL's dummy video and audio drivers: what the
// speakers get is read from the mix as the device hands it over.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <mutex>

#include "app/game_setup.h"
#include "app/window_game.h"
#include "engine/ui/button.h"
#include "game/managers/game_manager.h"
#include "game/ui/home_screens.h"
#include "game/ui/loading_view.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"
#include "platform/sdl_test_support.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// The loudness of the last stretch of the mix.
struct Loudness {
  std::mutex mutex;
  double squares = 0;
  int64_t samples = 0;

  void Listen(const int16_t* s, size_t n) {
    std::lock_guard lock(mutex);
    for (size_t i = 0; i < n; ++i) squares += double(s[i]) * double(s[i]);
    samples += int64_t(n);
  }
  void Reset() {
    std::lock_guard lock(mutex);
    squares = 0;
    samples = 0;
  }
  int64_t heard() {
    std::lock_guard lock(mutex);
    return samples;
  }
  double Rms() {
    std::lock_guard lock(mutex);
    return samples ? std::sqrt(squares / double(samples)) : 0;
  }
};

class WindowGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl::testing::UseHeadlessDrivers();
    dir_ = fs::temp_directory_path() / ("gravelhorn-window-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    CliOptions options;
    options.dataDir = dir_.string();
    ASSERT_EQ(PrepareGame(options, "gravelhorn", setup_), kExitOk);
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(dir_);
  }

  void Start() {
    sdl::VideoOptions video;
    video.allowOffscreen = true;
    video.vsync = false;
    std::string error;
    window_ = WindowGame::Start(setup_, 1, video, &error);
    ASSERT_TRUE(window_) << error;
    ASSERT_TRUE(window_->audio()) << "the dummy audio driver did not open";
    window_->audio()->SetOutputTap([this](const int16_t* s, size_t n) { loud_.Listen(s, n); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(window_->loop().Step(1.0f / 60));
  }
  // The mix's loudness over the next half second of sound the device plays.
  double ListenRms() {
    loud_.Reset();
    const int64_t enough =
        int64_t(window_->audio()->sampleRate()) / 2 * int64_t(window_->audio()->channels());
    for (int i = 0; i < 2000 && loud_.heard() < enough; ++i) SDL_Delay(5);
    EXPECT_GE(loud_.heard(), enough) << "the device played nothing";
    return loud_.Rms();
  }

  fs::path dir_;
  GameSetup setup_;
  Loudness loud_;
  std::unique_ptr<WindowGame> window_;
};

TEST_F(WindowGameTest, TheMusicIsHeardAtHomeAndGoesOnInBattle) {
  setup_.prefs->SetInt("Sound", 0);  // effects off: what is heard is the music
  Start();
  const GameSceneRefs& refs = window_->game().refs();
  for (int i = 0; i < 600 && refs.loadingView->gameObject().activeInHierarchy(); ++i) Frames(1);
  ASSERT_FALSE(refs.loadingView->gameObject().activeInHierarchy());
  Frames(30);  // the home screen fades in
  EXPECT_GT(ListenRms(), 500) << "silence at the home screen";

  Button* battle = BattleButtonOf(*refs.uiManager->homeView);
  ASSERT_NE(battle, nullptr);
  window_->game().scene().input().Tap(ui::TapPoint(*battle));
  Frames(30);
  ASSERT_EQ(refs.gameManager->currentGameState, GameManager::GAME_STATE::IN_BATTLE);
  EXPECT_GT(ListenRms(), 500) << "the music stopped in battle";
}

}  // namespace
}  // namespace gh
