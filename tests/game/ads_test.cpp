// The ad manager against a fake ad service: its start, the load retries, the reward callback,
// the no-ad overlay, and the analytics check with its "last_login" property.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/managers/ads.h"
#include "game/managers/game_manager.h"
#include "game/managers/remote_config_control.h"
#include "game/ui/ui_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/fake_ad_mediation.h"
#include "platform/services/trusted_clock.h"

namespace gh {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 0.25f;  // exact in binary: waits end in the frame that reaches them

// Fixture for the ad manager on fakes alone. A test brings up the scene with Start, plays the ad
// service's part by calling the fake's event methods (Initialized, Loaded, LoadFailed, Rewarded
// and so on), and then reads what the manager asked of the service, the overlay and the event log.
// Time moves only through scene.Frame.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    Log::SetStderr(false);
    Log::ClearRecent();
    // These fields are static and outlive a test, so each test sets them back first. A start flag
    // left true by an earlier test would keep the service from being started in the next one.
    Ads::sdkInitStarted = false;
    Ads::AdSdkKey = "the-key";
    Ads::rewardedVideoAdUnit = "0123456789abcdef";
    service.unit = Ads::rewardedVideoAdUnit;
  }
  ~AdsTest() override { Log::SetStderr(true); }

  // The game manager with the interface manager and its no-ad overlay, switched off.
  GameObject& Managers() {
    GameObject& managers = scene.CreateObject("Managers");
    gm = &managers.AddComponent<GameManager>();
    ui = &managers.AddComponent<UIManager>();
    // The links are made by hand, since ShowRewarded is static and finds the overlay through the
    // managers, even when no ad manager exists.
    gm->uiManager = ui;
    overlay = &scene.CreateObject("NoAdsAvailableUI");
    overlay->SetActive(false);
    ui->NoAdsAvailableUI = overlay;
    return managers;
  }
  // With the remote configuration and the ad manager, started.
  void Start() {
    GameObject& managers = Managers();
    managers.AddComponent<RemoteConfigControl>();
    ads = &AddAds(managers);
    // A frame of zero length lets the manager start without moving game time, so later waits are
    // measured from a clean zero.
    scene.Frame(0);
  }
  Ads& AddAds(GameObject& on) {
    Ads& a = on.AddComponent<Ads>();
    // Set between AddComponent and the next frame, so that the pointers are in place when that
    // frame starts the manager.
    a.adService = &service;
    a.analytics = &analytics;
    a.clock = &clock;
    return a;
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) scene.Frame(kFrame);
  }
  // Seconds from a failed load to the next request.
  double DelayAfterFailure() {
    // The count is taken before the failure, so any growth is a request the failure led to. Times
    // are multiples of 0.25 and therefore exact: a 32 s wait is 128 frames and compares equal to
    // 32. The 100 s bound ends the loop if no retry comes, and the result then matches no expected
    // wait.
    const size_t before = service.loadRequests.size();
    const double from = scene.time().time;
    service.LoadFailed();
    while (service.loadRequests.size() == before && scene.time().time - from < 100)
      scene.Frame(kFrame);
    return scene.time().time - from;
  }

  // The fakes are declared before the scene, so they are destroyed after it and the manager's
  // pointers to them hold for as long as its scene exists.
  FakeAdMediation service;
  RecordingEventLog analytics;
  FakeTrustedClock clock{*DateTime::FromParts(2024, 6, 1, 9)};
  Scene scene{3};
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  GameObject* overlay = nullptr;
  Ads* ads = nullptr;
};

TEST_F(AdsTest, StartsTheServiceWithItsKeyAndRequestsTheFirstAdOnceItIsUp) {
  Start();
  EXPECT_EQ(Ads::Instance.get(), ads);
  EXPECT_EQ(service.initializeCalls, 1);
  EXPECT_EQ(service.sdkKey, "the-key");
  EXPECT_TRUE(service.loadRequests.empty());

  // Not up yet: no ad has been requested, so every ask shows the overlay.
  int paid = 0;
  Ads::ShowRewarded([&paid] { ++paid; });
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(service.showRequests.empty());

  service.Initialized();
  EXPECT_THAT(service.loadRequests, ElementsAre("0123456789abcdef"));
  // Exactly one listener: a second one would pay twice for one reward.
  EXPECT_EQ(service.onRewardedAdReceivedReward.listenerCount(), 1u);
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, TheServiceStartsOncePerProcessWhileEveryManagerChecksAnalytics) {
  Start();
  Ads& second = AddAds(scene.CreateObject("More"));
  scene.Frame(0);
  EXPECT_EQ(Ads::Instance.get(), ads) << "the first manager stays the one";
  EXPECT_EQ(service.initializeCalls, 1);
  // The start flag is shared but the check is not: one check comes from Start, the other from the
  // frame that starts the second manager.
  EXPECT_EQ(analytics.dependencyChecks, 2);
  (void)second;
}

TEST_F(AdsTest, EveryFailureBeforeTheFirstSuccessWaits32SecondsThenTheWaitsDoubleFrom2) {
  Start();
  service.Initialized();
  std::vector<double> delays;
  for (int i = 0; i < 3; ++i) delays.push_back(DelayAfterFailure());
  EXPECT_THAT(delays, ElementsAre(32, 32, 32));
  // Until the first success the counter is far beyond the point where the wait stops growing,
  // which is why all three waits were the longest one.
  EXPECT_EQ(ads->loadRetryAttempt, 1002);

  service.Loaded();
  EXPECT_EQ(ads->loadRetryAttempt, 0);
  delays.clear();
  for (int i = 0; i < 6; ++i) delays.push_back(DelayAfterFailure());
  // The waits fit 2 to the power of the attempt, with the exponent held at 5: attempt 1 gives 2 s,
  // attempt 5 gives 32 s, and attempt 6 stays at 32 s instead of 64 s.
  EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 32));

  service.Loaded();
  EXPECT_EQ(DelayAfterFailure(), 2) << "a success starts the waits afresh";
}

TEST_F(AdsTest, WithNoAdReadyTheOverlayShowsAndTheCallbackWaitsForALaterReward) {
  Start();
  service.Initialized();
  int first = 0, second = 0;
  Ads::ShowRewarded([&first] { ++first; });
  // The second ask replaces the stored callback, so the first one is dropped for good, not queued.
  Ads::ShowRewarded([&second] { ++second; });
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(service.showRequests.empty());
  EXPECT_EQ(first + second, 0);

  // A reward for an ad shown earlier runs the callback stored last.
  service.Rewarded();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, AReadyAdIsShownAndEachRewardRunsTheCallbackAndTheEvent) {
  Start();
  service.Initialized();
  service.ready = true;
  int paid = 0, successes = 0;
  ads->OnRewardedSuccess.Subscribe([&successes] { ++successes; });
  const int asked = service.readinessAsked;
  Ads::ShowRewarded([&paid] { ++paid; });
  // An ask without a callback leaves the stored one in place, and a reward does not clear it. That
  // is why the two rewards below pay the first callback twice.
  Ads::ShowRewarded();
  EXPECT_EQ(service.readinessAsked, asked + 2) << "readiness is asked at every call";
  EXPECT_THAT(service.showRequests, ElementsAre("0123456789abcdef", "0123456789abcdef"));
  EXPECT_FALSE(overlay->activeSelf());

  service.Rewarded();
  service.Rewarded();
  EXPECT_EQ(paid, 2);
  EXPECT_EQ(successes, 2);
}

TEST_F(AdsTest, HiddenAndDisplayFailedRequestAgainAtOnceWithoutTouchingTheRetries) {
  Start();
  service.Initialized();
  service.Loaded();
  service.LoadFailed();  // a retry is now pending, 2 s away
  ASSERT_EQ(ads->loadRetryAttempt, 1);
  const size_t before = service.loadRequests.size();
  // No frame runs from here on, so the new requests come straight from the events and cannot be
  // the pending retry.
  service.DisplayFailed();
  EXPECT_EQ(service.loadRequests.size(), before + 1);
  EXPECT_EQ(ads->loadRetryAttempt, 1);
  service.Hidden();
  EXPECT_EQ(service.loadRequests.size(), before + 2);
  service.Displayed();
  EXPECT_EQ(service.loadRequests.size(), before + 2);
}

TEST_F(AdsTest, WithoutAManagerNothingHappensAtAll) {
  // The interface exists but no ad manager does. An ask with a callback then ends without overlay
  // or call, unlike the plain ask.
  Managers();
  bool ran = false;
  Ads::ShowRewarded([&ran] { ran = true; });
  EXPECT_FALSE(overlay->activeSelf());
  Ads::ShowRewarded();
  EXPECT_TRUE(overlay->activeSelf()) << "the plain ask still shows the overlay";
  EXPECT_FALSE(ran);
}

TEST_F(AdsTest, LastLoginIsTheDayOfTheYearOnTheTrustedClock) {
  struct Case {
    int year, month, day;
    const char* expected;
  };
  // The leap year shifts the count: 1 March 2024 is 31 + 29 + 1 = 61. The clock stands at the last
  // second of each day, which must still count as that day.
  const Case cases[] = {
      {2024, 1, 1, "1"}, {2024, 12, 31, "366"}, {2023, 12, 31, "365"}, {2024, 3, 1, "61"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Scene scene;
    RecordingEventLog log;
    FakeTrustedClock at(*DateTime::FromParts(c.year, c.month, c.day, 23, 59, 59));
    Ads& a = scene.CreateObject("Ads").AddComponent<Ads>();
    a.analytics = &log;
    a.clock = &at;
    scene.Frame(0);
    EXPECT_THAT(log.properties, ElementsAre(std::string("last_login=") + c.expected));
  }
}

TEST_F(AdsTest, UnavailableAnalyticsLogsTheStatusAndTheAdsStillWork) {
  // Set before Start, because the manager makes its check while starting.
  analytics.dependencyStatus = AnalyticsDependencyStatus::NotWritable;
  Start();
  EXPECT_TRUE(analytics.properties.empty());
  ASSERT_FALSE(Log::Recent().empty());
  EXPECT_EQ(
      Log::Recent().back(),
      (LogEntry{LogLevel::kError, "Could not resolve all analytics dependencies: NotWritable"}));

  service.Initialized();
  service.ready = true;
  int paid = 0;
  Ads::ShowRewarded([&paid] { ++paid; });
  service.Rewarded();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, AnAnswerFromTheAnalyticsCheckIsTakenUpOnALaterFrame) {
  // A check that is still running when the manager starts.
  class SlowAnalytics : public RecordingEventLog {
   public:
    std::shared_future<AnalyticsDependencyStatus> CheckDependenciesAsync() override {
      // A promise gives out its future only once and a second call throws, so this fake serves a
      // single check.
      return done.get_future().share();
    }
    std::promise<AnalyticsDependencyStatus> done;
  } slow;
  Scene scene;
  Ads& a = scene.CreateObject("Ads").AddComponent<Ads>();
  a.analytics = &slow;
  a.clock = &clock;
  // The answer is set further down on this same thread, so a manager that waited for it here would
  // hang the test; it has to look again on each frame.
  scene.Frame(kFrame);
  scene.Frame(kFrame);
  EXPECT_TRUE(slow.properties.empty());
  slow.done.set_value(AnalyticsDependencyStatus::Available);
  scene.Frame(kFrame);
  // 1 June 2024 is day 31 + 29 + 31 + 30 + 31 + 1 = 153.
  EXPECT_THAT(slow.properties, ElementsAre("last_login=153"));
}

}  // namespace
}  // namespace gh
