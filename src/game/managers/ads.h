// The ad manager. At start it starts the ad-mediation service (once per process) and asks the
// analytics service to check its dependencies; when they are there it sets the "last_login"
// user property and starts the remote configuration. Once the ad service is up it listens to
// the rewarded-ad notifications and keeps one rewarded ad loading: a failed load is asked again
// after 2^min(5, failures since the last successful load) seconds of game time.
//
// A screen asks for an ad with ShowRewarded(callback); the callback runs on every reward the
// service grants, until another callback replaces it. With no ad ready the no-ad overlay is
// shown instead.
#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "engine/component.h"
#include "engine/sequence.h"
#include "game/managers/scene_current.h"
#include "game/managers/void_event_handler.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"

namespace gh {

class TrustedClock;

class Ads : public Behaviour {
 public:
  // The one ad manager (see scene_current.h); the static operations work on it.
  static SceneCurrent<Ads> Instance;
  // Initialize has run in this process; later calls return at once.
  static bool sdkInitStarted;
  // The game's rewarded ad unit and SDK key with the ad service; set by the scene.
  static std::string rewardedVideoAdUnit;
  static std::string AdSdkKey;

  // The callback most recently handed to ShowRewarded(callback); never cleared.
  VoidEventHandler rewardCallback;
  // Load failures since the last successful load; 999 until the first one, so every failure
  // before it waits the longest.
  int32_t loadRetryAttempt = 999;
  // Raised after every reward, after rewardCallback.
  VoidEvent OnRewardedSuccess;

  // The services, set by the scene before the manager wakes; without an ad service no ad is
  // ever ready, without analytics there is nothing to check.
  AdMediation* adService = nullptr;
  Analytics* analytics = nullptr;
  TrustedClock* clock = nullptr;

  Ads();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Stores `callback` and shows a rewarded ad; nothing at all without a manager.
  static void ShowRewarded(VoidEventHandler callback);
  // Shows the loaded rewarded ad, or the no-ad overlay when none is ready.
  static void ShowRewarded();

  void Initialize();
  void RequestReward();

 private:
  void OnAdServiceInitialized();
  Sequence WaitForAnalyticsCheck(std::shared_future<AnalyticsDependencyStatus> check);
  void OnAnalyticsDependenciesChecked(AnalyticsDependencyStatus status);
  void InitializeAnalytics();

  void OnRewardedAdLoadedEvent();
  void OnRewardedAdLoadFailedEvent();
  void OnRewardedAdDisplayedEvent() {}
  void OnRewardedAdClickedEvent() {}
  void OnRewardedAdRevenuePaidEvent() {}
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdFailedToDisplayEvent();
  void OnRewardedAdReceivedRewardEvent();
};

}  // namespace gh
