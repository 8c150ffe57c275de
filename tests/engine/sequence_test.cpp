// Timed sequences: game-time and real-time waits, conditions, and the owner's lifetime.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"

namespace gh {
namespace {

// Drives coroutine sequences with hand-stepped scene frames and checks when each one resumes. A
// sequence is started through a behaviour on a scene object, runs at once to its first wait, and
// moves on only inside later Frame calls. It reports through pointers to the test's locals, so
// those must stay alive while frames run.
struct Runner : Behaviour {};

Sequence Mark(std::vector<double>* at, const Time* t, float gameSeconds, float realSeconds) {
  co_await Wait{gameSeconds};
  at->push_back(t->time);
  co_await WaitRealtime{realSeconds};
  at->push_back(t->unscaledTime);
}

TEST(Sequence, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeGoesOn) {
  Scene scene;
  auto& r = scene.CreateObject("r").AddComponent<Runner>();
  std::vector<double> at;
  r.StartSequence(Mark(&at, &scene.time(), 1.0f, 1.0f));
  scene.time().timeScale = 0;
  // Five frames are 2.5 s of real time, well past the 1 s wait, but at scale 0 they add nothing to
  // game time.
  for (int i = 0; i < 5; ++i) scene.Frame(0.5f);
  EXPECT_TRUE(at.empty());
  scene.time().timeScale = 1;
  scene.Frame(0.4f);
  scene.Frame(0.4f);
  EXPECT_TRUE(at.empty());
  scene.Frame(0.4f);  // game time 1.2
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 1.2, 1e-6);
  scene.time().timeScale = 0;
  scene.Frame(0.5f);
  scene.Frame(0.5f);  // real time keeps running while the game stands still
  ASSERT_EQ(at.size(), 2u);
}

TEST(Sequence, EndsWithItsOwnerAndRunsAtOnceUpToTheFirstWait) {
  Scene scene;
  GameObject& o = scene.CreateObject("unit");
  auto& r = o.AddComponent<Runner>();
  int steps = 0;
  // The counter is a parameter, not a capture: a coroutine copies its parameters into its own
  // frame, while captures stay in the lambda object.
  auto strike = [](int* n) -> Sequence {
    ++*n;
    co_await Wait{0.5f};
    ++*n;
  };
  r.StartSequence(strike(&steps));
  r.StartSequence(strike(&steps));
  EXPECT_EQ(steps, 2);
  scene.Destroy(o);
  scene.Frame(0.1f);
  scene.Frame(1.0f);
  EXPECT_EQ(steps, 2);  // the pending strikes died with the unit
  EXPECT_EQ(scene.sequences().size(), 0u);
}

TEST(Sequence, WaitUntilAndDelayedCall) {
  Scene scene;
  auto& r = scene.CreateObject("r").AddComponent<Runner>();
  bool ready = false, done = false, called = false;
  auto waiter = [](bool* rd, bool* dn) -> Sequence {
    co_await WaitUntil{[rd] { return *rd; }};
    *dn = true;
  };
  r.StartSequence(waiter(&ready, &done));
  r.Invoke([&] { called = true; }, 1.0f);
  // The delayed call is due at 1 s: 0.6 s is too early, 1.2 s is past it.
  scene.Frame(0.6f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(called);
  ready = true;
  scene.Frame(0.6f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace gh
