// The loop runs the scene's frames on real time held to the target rate, and ends cleanly when
// the window is closed, calling its quit step once.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "platform/sdl/sdl_frame_pacer.h"
#include "platform/sdl/sdl_main_loop.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl_test_support.h"

namespace gh::sdl {
namespace {

TEST(FramePacer, HoldsTheTargetRateUnlessPresentingAlreadyDoes) {
  constexpr double kFrame = 1.0 / 60;
  struct Case {
    const char* what;
    int target, vsyncHz;
    double firstEnd, secondEnd;  // when two frames in a row end
    double secondWait;
  };
  const Case cases[] = {
      {"no vsync: the rest of the frame's interval", 60, 0, 0, kFrame + 0.005, kFrame - 0.005},
      {"a fast display: the same", 60, 144, 0, kFrame + 0.005, kFrame - 0.005},
      {"a 60 Hz display already holds 60", 60, 60, 0, 0.005, 0},
      {"no target: as fast as it goes", -1, 0, 0, 0.001, 0},
      {"a frame late by more than a frame starts afresh", 60, 0, 0, 0.1, kFrame},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    pacer.Wait(c.firstEnd, c.target, c.vsyncHz);
    EXPECT_NEAR(pacer.Wait(c.secondEnd, c.target, c.vsyncHz), c.secondWait, 1e-9) << c.what;
  }
  // Deadlines advance by whole frames: a thousand frames of 4 ms work take a thousand intervals.
  FramePacer pacer;
  double now = 0;
  for (int i = 0; i < 1000; ++i) {
    now += 0.004;
    now += pacer.Wait(now, 60, 0);
  }
  EXPECT_NEAR(now, 0.004 + 1000 * kFrame, 1e-6);
}

class SdlMainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseHeadlessDrivers();
    VideoOptions options;
    options.allowOffscreen = true;
    options.softwareRenderer = true;
    options.vsync = false;
    std::string error;
    video_ = SdlVideo::Open(options, &error);
    ASSERT_TRUE(video_) << error;
    renderer_ = std::make_unique<SdlRenderer>(video_->renderer(), TextureSource{});
    scene_.time().targetFrameRate = 60;
  }

  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<SdlRenderer> renderer_;
  Scene scene_;
};

TEST_F(SdlMainLoopTest, RunsFramesOfRealTimeAndQuitsOnce) {
  SdlMainLoop loop(*video_, *renderer_, scene_);
  int quits = 0;
  EXPECT_EQ(loop.Run({[&quits] { ++quits; }, 3}), 3);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(scene_.time().frameCount, 3);
  // Real time passed, capped the way the game expects.
  EXPECT_GT(scene_.time().unscaledTime, 0);
  EXPECT_LE(scene_.time().unscaledTime, 3 * Time::kMaxFrame);
}

TEST_F(SdlMainLoopTest, ClosingTheWindowEndsTheLoopAndRunsTheQuitStep) {
  SdlMainLoop loop(*video_, *renderer_, scene_);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  int quits = 0;
  EXPECT_EQ(loop.Run({[&quits] { ++quits; }, 100}), 0);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(scene_.time().frameCount, 0);
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = 0;
  return e;
}

// Out of focus the game plays on and draws; minimised it stands still, but a window uncovered
// or resized meanwhile is drawn again rather than left stale.
TEST_F(SdlMainLoopTest, OnlyMinimisingPausesAndAPausedGameStillRedraws) {
  SdlMainLoop loop(*video_, *renderer_, scene_);
  struct Step {
    const char* what;
    SDL_WindowEventID event;
    bool frameRuns, drawn;
  };
  const Step steps[] = {
      {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, true, true},
      {"still out of focus", SDL_WINDOWEVENT_NONE, true, true},
      {"minimised", SDL_WINDOWEVENT_MINIMIZED, false, false},
      {"uncovered while minimised", SDL_WINDOWEVENT_EXPOSED, false, true},
      {"resized while minimised", SDL_WINDOWEVENT_SIZE_CHANGED, false, true},
      {"nothing new", SDL_WINDOWEVENT_NONE, false, false},
      {"restored", SDL_WINDOWEVENT_RESTORED, true, true},
  };
  for (const Step& s : steps) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (s.event != SDL_WINDOWEVENT_NONE) {
      SDL_Event e = WindowEvent(s.event);
      SDL_PushEvent(&e);
    }
    const int64_t frames = scene_.time().frameCount, shown = loop.presented();
    ASSERT_TRUE(loop.Step(1.0f / 60)) << s.what;
    EXPECT_EQ(scene_.time().frameCount - frames, s.frameRuns ? 1 : 0) << s.what;
    EXPECT_EQ(loop.presented() - shown, s.drawn ? 1 : 0) << s.what;
  }
}

}  // namespace
}  // namespace gh::sdl
