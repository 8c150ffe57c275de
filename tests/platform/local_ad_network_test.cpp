// The desktop's local ad network on its own clock: it comes up after its delay, loads at its
// fill rate after its load time, shows an ad as a countdown that must run out for the reward,
// and fails to display an ad that is not there or has expired.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/local_ad_network.h"

namespace gh {
namespace {

// Drives a LocalAdNetwork with hand-fed ticks and compares the words its notifications leave in a
// Recorder with an expected list, order included. Net joins a network with seed 5 to a Recorder,
// and Ready brings it to a loaded ad; the fixture tests inherit Net, while the plain tests build a
// fresh network for each case or run. Take empties the list, so a check sees just what was heard
// since the last Take. Notifications raised by a call wait for a tick, so one has to pass between
// an action and its check.
constexpr const char* kUnit = "0123456789abcdef";

// Quarter-second ticks land exactly on these times, and a fill rate of 1 takes chance out of
// loading, so the seed matters only where a test lowers the rate.
LocalAdNetworkSettings Quick() {
  return {
      .initDelaySeconds = 2, .fillRate = 1, .loadSeconds = 3, .adSeconds = 15, .expirySeconds = 60};
}

// Every notification the network gives, as one word each, in order.
class Recorder {
 public:
  // The handlers capture this, so a recorder must stay at its address, neither copied nor moved,
  // and be alive whenever the network ticks.
  explicit Recorder(LocalAdNetwork& n) {
    n.onInitialized.Subscribe([this](const AdServiceConfiguration&) { heard.push_back("up"); });
    n.onRewardedAdLoaded.Subscribe([this](const std::string&, const AdInfo&) { Add("loaded"); });
    n.onRewardedAdLoadFailed.Subscribe([this](const std::string&, const AdErrorInfo& e) {
      Add("load failed " + std::to_string(e.code));
    });
    n.onRewardedAdDisplayed.Subscribe([this](const std::string&, const AdInfo&) { Add("shown"); });
    n.onRewardedAdRevenuePaid.Subscribe(
        [this](const std::string&, const AdInfo&) { Add("revenue"); });
    n.onRewardedAdClicked.Subscribe([this](const std::string&, const AdInfo&) { Add("clicked"); });
    n.onRewardedAdHidden.Subscribe([this](const std::string&, const AdInfo&) { Add("hidden"); });
    n.onRewardedAdDisplayFailed.Subscribe(
        [this](const std::string&, const AdErrorInfo& e, const AdInfo&) {
          Add("display failed " + std::to_string(e.code));
        });
    n.onRewardedAdReceivedReward.Subscribe(
        [this](const std::string&, const AdReward&, const AdInfo&) { Add("reward"); });
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  std::vector<std::string> heard;

 private:
  void Add(std::string what) { heard.push_back(std::move(what)); }
};

struct Net {
  explicit Net(LocalAdNetworkSettings s = Quick()) : network(s, 5), heard(network) {}
  void Pass(double seconds, double step = 0.25) {
    // The slack keeps rounding in t from adding a tick when step has no exact binary form. A
    // remainder costs a whole step: 3 seconds make 12 ticks of 0.25, and 0.3 seconds make 2.
    for (double t = 0; t < seconds - 1e-9; t += step) network.Tick(step);
  }
  // Up and holding a loaded ad.
  void Ready() {
    network.SetSdkKey("key");
    network.Initialize();
    // This wait and the one after the load equal Quick's delay and load time; longer settings
    // would leave no ad ready here.
    Pass(2);
    network.LoadRewardedAd(kUnit);
    Pass(3);
    heard.Take();
  }

  // Declared before the recorder because members are built in this order and the recorder
  // subscribes to the network as it is built.
  LocalAdNetwork network;
  Recorder heard;
};

class LocalAdNetworkTest : public ::testing::Test, public Net {};

TEST_F(LocalAdNetworkTest, ComesUpAfterItsDelayAndLoadsAfterTheLoadTime) {
  network.LoadRewardedAd(kUnit);  // before it is up
  network.SetSdkKey("key");
  network.Initialize();
  // Seven ticks, one short of the 2-second delay, so the next tick pins the moment it comes up.
  // The early load's failure is heard even before that.
  Pass(1.75);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"load failed -1"}));
  EXPECT_FALSE(network.initialized());
  Pass(0.25);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"up"}));

  network.LoadRewardedAd(kUnit);
  network.LoadRewardedAd(kUnit);  // the request under way answers both
  Pass(2.75);
  EXPECT_FALSE(network.IsRewardedAdReady(kUnit));
  Pass(0.25);
  EXPECT_TRUE(network.IsRewardedAdReady(kUnit));
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"loaded"}));
}

TEST_F(LocalAdNetworkTest, WithoutAnSdkKeyItNeverComesUp) {
  network.Initialize();
  Pass(10);
  EXPECT_FALSE(network.initialized());
  EXPECT_TRUE(heard.Take().empty());
}

TEST_F(LocalAdNetworkTest, TheRewardComesOnlyWhenTheCountdownHasRunOutBeforeTheClose) {
  Ready();
  network.ShowRewardedAd(kUnit);
  ASSERT_TRUE(network.shownAd());
  EXPECT_FALSE(network.IsRewardedAdReady(kUnit)) << "a shown ad is used up";
  EXPECT_TRUE(heard.Take().empty()) << "notifications wait for the next tick";
  Pass(0.25);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"shown", "revenue"}));
  // With the tick before it, 14.75 of the 15 seconds have run, leaving exactly 0.25.
  Pass(14.5);
  EXPECT_DOUBLE_EQ(network.shownAd()->secondsLeft, 0.25);
  EXPECT_FALSE(network.shownAd()->rewardEarned());
  network.ClickShownAd();
  Pass(0.25);
  EXPECT_TRUE(network.shownAd()->rewardEarned());
  network.CloseShownAd();
  EXPECT_FALSE(network.shownAd());
  Pass(0.25);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"clicked", "reward", "hidden"}));
}

TEST_F(LocalAdNetworkTest, AnAdClosedEarlyIsHiddenWithoutAReward) {
  Ready();
  network.ShowRewardedAd(kUnit);
  Pass(10);
  heard.Take();
  network.CloseShownAd();
  Pass(0.25);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"hidden"}));
}

TEST(LocalAdNetwork, AShowFailsToDisplayWhenNoAdIsThereOrItHasExpiredOrAnotherIsOnScreen) {
  struct Case {
    const char* what;
    // Runs on a network that is already up. Cases that call Ready set the key and initialize a
    // second time.
    std::function<void(Net&)> before;
    int32_t code;
  };
  const Case cases[] = {
      {"never loaded", [](Net&) {}, LocalAdNetwork::kNotLoaded},
      {"shown twice",
       [](Net& t) {
         t.Ready();
         t.network.ShowRewardedAd(kUnit);
         t.network.CloseShownAd();
       },
       LocalAdNetwork::kNotLoaded},
      {"expired",
       [](Net& t) {
         t.Ready();
         // The loop's own tick follows, so the ad is 60.25 seconds old at the show, past its 60.
         t.Pass(60);
       },
       LocalAdNetwork::kExpired},
      {"another on screen",
       [](Net& t) {
         t.Ready();
         t.network.ShowRewardedAd(kUnit);
         // A second ad is loaded behind the first, so the show fails because of the screen and not
         // for want of an ad. The first still has over 11 of its 15 seconds left.
         t.network.LoadRewardedAd(kUnit);
         t.Pass(3);
       },
       LocalAdNetwork::kAdOnScreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Net t;
    t.network.SetSdkKey("key");
    t.network.Initialize();
    t.Pass(2);
    c.before(t);
    // Delivers whatever the setup left waiting, so that Take drops it and only the failed show is
    // heard below.
    t.Pass(0.25);
    t.heard.Take();
    const bool wasShowing = t.network.shownAd().has_value();
    t.network.ShowRewardedAd(kUnit);
    t.Pass(0.25);
    EXPECT_EQ(t.heard.Take(),
              (std::vector<std::string>{"display failed " + std::to_string(c.code)}));
    // A refused show must leave the screen as it was: still showing in the last case, empty in the
    // others.
    EXPECT_EQ(t.network.shownAd().has_value(), wasShowing);
  }
}

TEST(LocalAdNetwork, LoadsFindAnAdAtTheFillRateAndTheSameSeedDrawsTheSame) {
  auto outcomes = [](double fill, uint64_t seed) {
    LocalAdNetworkSettings s = Quick();
    s.fillRate = fill;
    LocalAdNetwork n(s, seed);
    Recorder r(n);
    n.SetSdkKey("key");
    n.Initialize();
    n.Tick(2);
    std::string got;
    for (int i = 0; i < 40; ++i) {
      n.LoadRewardedAd(kUnit);
      n.Tick(3);
      // Lets waiting notifications out without moving the clock.
      n.Tick(0);
      for (const std::string& h : r.Take()) got += h == "loaded" ? 'L' : h == "up" ? 'U' : 'F';
      if (n.IsRewardedAdReady(kUnit)) {
        // Uses the ad up so the next round loads afresh. The words this causes are dropped, since
        // the loop above would count each as an F.
        n.ShowRewardedAd(kUnit);
        n.CloseShownAd();
        n.Tick(0);
        r.Take();
      }
    }
    return got;
  };
  EXPECT_EQ(outcomes(1, 1), "U" + std::string(40, 'L'));
  EXPECT_EQ(outcomes(0, 1), "U" + std::string(40, 'F'));
  const std::string half = outcomes(0.5, 9);
  // With a fixed seed the 40 draws are the same on every run, so finding both letters is not left
  // to luck.
  EXPECT_NE(half.find('L'), std::string::npos);
  EXPECT_NE(half.find('F'), std::string::npos);
  EXPECT_EQ(half, outcomes(0.5, 9));
}

}  // namespace
}  // namespace gh
