// The connectivity watch on a fake reachability: the first check at once, the checks in real time,
// the overlay and the frozen game while offline, and the way back.
#include "game/managers/internet_detector.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "log_capture.h"
#include "platform/services/reachability.h"

namespace gh {
namespace {

constexpr const char* kPoll = "Repeating function called!";
using R = NetworkReachability;

class InternetDetectorTest : public ::testing::Test {
 protected:
  // The watch as the scene makes it; it starts polling when it wakes.
  void Make(R at, float repeatRate = 1.0f) {
    net.reachability = at;
    overlay = &scene.CreateObject("NoInternetUI");
    overlay->SetActive(false);
    GameObject& o = scene.CreateObject("InternetDetector");
    o.SetActive(false);
    watch = &o.AddComponent<InternetDetector>();
    watch->repeatRate = repeatRate;
    watch->NoInternetUI = overlay;
    watch->reachability = &net;
    o.SetActive(true);
  }
  // Frames of `dt` real seconds for `seconds` of real time.
  void RunReal(double seconds, float dt = 0.125f) {
    const double until = scene.time().unscaledTime + seconds - 1e-9;
    while (scene.time().unscaledTime < until) scene.Frame(dt);
  }
  int Polls() const {
    int n = 0;
    for (const LogEntry& e : Log::Recent()) n += e.message == kPoll && e.level == LogLevel::kInfo;
    return n;
  }
  bool Shown() const { return overlay->activeSelf(); }
  float timeScale() const { return scene.time().timeScale; }

  testing::LogCapture log;
  FixedReachability net;
  Scene scene;
  GameObject* overlay = nullptr;
  InternetDetector* watch = nullptr;
};

TEST_F(InternetDetectorTest, OfflineAtStartShowsTheOverlayBeforeAnyWait) {
  Make(R::NotReachable);
  EXPECT_EQ(Polls(), 1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(InternetDetectorTest, EitherKindOfNetworkIsOnlineAndLeavesTheTimeScaleAlone) {
  for (R online : {R::ReachableViaLocalAreaNetwork, R::ReachableViaCarrierDataNetwork}) {
    scene.time().timeScale = 0.5f;
    Make(online);
    RunReal(3.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(timeScale(), 0.5f);  // online with the overlay hidden: never touched
    scene.Destroy(watch->gameObject());
    scene.Frame(0.125f);
  }
}

TEST_F(InternetDetectorTest, ChecksRepeatInRealTimeWhileTheGameStandsStill) {
  struct Row {
    float repeatRate;
    double seconds;
    int polls;  // the first at once, then one per pause
  };
  for (const Row& r : {Row{1.0f, 3.0, 4}, Row{0.5f, 3.0, 7}, Row{2.0f, 3.0, 2}}) {
    SCOPED_TRACE(r.repeatRate);
    log.Clear();
    Make(R::NotReachable, r.repeatRate);
    const double gameTime = scene.time().time;
    RunReal(r.seconds);
    EXPECT_EQ(Polls(), r.polls);
    EXPECT_EQ(scene.time().time, gameTime);  // nothing on game time moved
    scene.Destroy(watch->gameObject());
    scene.Frame(0.125f);
  }
}

TEST_F(InternetDetectorTest, WhileOfflineAnotherTimeScaleIsOverriddenAtTheNextCheck) {
  Make(R::NotReachable);
  RunReal(0.25);
  scene.time().timeScale = 1;  // something else sets the game going
  RunReal(0.625);              // before the next check: still going
  EXPECT_EQ(timeScale(), 1);
  RunReal(0.25);  // the check at 1 s of real time
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(Shown());
}

TEST_F(InternetDetectorTest, BackOnlineTheOverlayGoesAndTheGameRunsAtFullSpeedWithinAPause) {
  Make(R::ReachableViaLocalAreaNetwork);
  scene.time().timeScale = 0.5f;  // slowed before the network went
  RunReal(1.0);
  net.reachability = R::NotReachable;
  RunReal(1.0);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(timeScale(), 0);

  net.reachability = R::ReachableViaCarrierDataNetwork;
  const double back = scene.time().unscaledTime;
  while (Shown() && scene.time().unscaledTime < back + 5) scene.Frame(0.125f);
  EXPECT_LE(scene.time().unscaledTime - back, 1.0 + 1e-6);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(timeScale(), 1);  // always 1, whatever it was before
  const double gameTime = scene.time().time;
  RunReal(1.0);
  EXPECT_GT(scene.time().time, gameTime);
}

TEST_F(InternetDetectorTest, PollingStartsOnceAndEndsWithTheWatch) {
  Make(R::NotReachable);
  watch->gameObject().SetActive(false);
  watch->gameObject().SetActive(true);  // enabled again: no second polling
  RunReal(2.0);
  EXPECT_EQ(Polls(), 3);
  scene.Destroy(watch->gameObject());
  scene.Frame(0.125f);
  log.Clear();
  RunReal(3.0);
  EXPECT_EQ(Polls(), 0);
}

}  // namespace
}  // namespace gh
