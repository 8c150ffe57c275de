/*
 * Keeps a rewarded ad loaded, shows it on request and passes on the reward, and also starts
 * analytics and remote configuration. Once the ad service reports that it is initialised, the
 * handlers are attached and the first load is requested; closing an ad or failing to show it
 * requests the next. ShowRewarded only starts the display: the reward comes back later as a
 * notification that runs the stored callback. Analytics takes a separate path from Start, waiting
 * for its dependency check before anything else.
 */
#include "game/managers/ads.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "game/managers/current.h"
#include "game/managers/game_screens.h"
#include "game/managers/remote_config_control.h"
#include "platform/services/trusted_clock.h"

namespace gh {

SceneCurrent<Ads> Ads::Instance;
bool Ads::sdkInitStarted = false;
std::string Ads::rewardedVideoAdUnit;
std::string Ads::AdSdkKey;

Ads::Ads() {
  OnRewardedSuccess.Subscribe([] {});
}

void Ads::Awake() {
  Instance.Claim(*this);
}

void Ads::OnDestroy() {
  Instance.Release(*this);
}

void Ads::Start() {
  Initialize();
  if (analytics) StartSequence(WaitForAnalyticsCheck(analytics->CheckDependenciesAsync()));
}

void Ads::Initialize() {
  // The flag is set only when there is a service to start, so a call without one leaves a later
  // attempt open.
  if (sdkInitStarted || !adService) return;
  sdkInitStarted = true;
  Ref<Ads> self(this);
  // Subscribed before Initialize, so the notification cannot come too early to be heard. The Ref
  // is tested because it may also come after this object is gone.
  adService->onInitialized.Subscribe([self](const AdServiceConfiguration&) {
    if (self) self->OnAdServiceInitialized();
  });
  adService->SetSdkKey(AdSdkKey);
  adService->Initialize();
}

void Ads::OnAdServiceInitialized() {
  // The handlers look at neither the ad unit nor the records that come with a notification.
  Ref<Ads> self(this);
  auto to = [self](void (Ads::*handler)()) {
    return [self, handler](const auto&...) {
      if (Ads* a = self.get()) (a->*handler)();
    };
  };
  AdMediation& s = *adService;
  s.onRewardedAdLoaded.Subscribe(to(&Ads::OnRewardedAdLoadedEvent));
  s.onRewardedAdLoadFailed.Subscribe(to(&Ads::OnRewardedAdLoadFailedEvent));
  s.onRewardedAdDisplayed.Subscribe(to(&Ads::OnRewardedAdDisplayedEvent));
  s.onRewardedAdClicked.Subscribe(to(&Ads::OnRewardedAdClickedEvent));
  s.onRewardedAdRevenuePaid.Subscribe(to(&Ads::OnRewardedAdRevenuePaidEvent));
  s.onRewardedAdHidden.Subscribe(to(&Ads::OnRewardedAdHiddenEvent));
  s.onRewardedAdDisplayFailed.Subscribe(to(&Ads::OnRewardedAdFailedToDisplayEvent));
  s.onRewardedAdReceivedReward.Subscribe(to(&Ads::OnRewardedAdReceivedRewardEvent));
  // Requested last, so the outcome of the first load finds its handlers in place.
  RequestReward();
}

void Ads::RequestReward() {
  if (adService) adService->LoadRewardedAd(rewardedVideoAdUnit);
}

void Ads::OnRewardedAdLoadedEvent() {
  loadRetryAttempt = 0;
}

void Ads::OnRewardedAdLoadFailedEvent() {
  ++loadRetryAttempt;
  // Failures in a row wait 2, 4, 8, 16 and then 32, where the cap of 5 holds the delay. A
  // successful load resets the count, so the next failure waits 2 again.
  const int exponent = std::min(5, loadRetryAttempt);
  const float delay = float(1 << exponent);
  Ref<Ads> self(this);
  Invoke(
      [self] {
        if (self) self->RequestReward();
      },
      delay);
}

void Ads::OnRewardedAdHiddenEvent() {
  RequestReward();
}

void Ads::OnRewardedAdFailedToDisplayEvent() {
  RequestReward();
}

void Ads::OnRewardedAdReceivedRewardEvent() {
  if (rewardCallback) rewardCallback();
  OnRewardedSuccess.Invoke();
}

void Ads::ShowRewarded(VoidEventHandler callback) {
  if (!Instance) return;
  // Stored before the ad is shown, because the reward notification looks for it here.
  Instance->rewardCallback = std::move(callback);
  ShowRewarded();
}

void Ads::ShowRewarded() {
  Ads* ads = Instance;
  AdMediation* service = ads ? ads->adService : nullptr;
  if (!service || !service->IsRewardedAdReady(rewardedVideoAdUnit)) {
    if (GameScreens* screens = current::Screens())
      if (GameObject* overlay = screens->NoAdsAvailableUI.get()) overlay->SetActive(true);
    return;
  }
  service->ShowRewardedAd(rewardedVideoAdUnit);
}

// The future is taken by value, so the copy lives in the coroutine's frame and the pointer to it
// stays valid while suspended. Polling with a zero wait never blocks a frame, and get() runs only
// once the result is ready.
Sequence Ads::WaitForAnalyticsCheck(std::shared_future<AnalyticsDependencyStatus> check) {
  // The check runs elsewhere; its outcome is taken up here, on the main thread.
  // A named awaiter: GCC 12 mishandles temporaries with destructors inside co_await.
  const std::shared_future<AnalyticsDependencyStatus>* pending = &check;
  WaitUntil done{[pending] {
    return pending->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }};
  co_await done;
  OnAnalyticsDependenciesChecked(check.get());
}

void Ads::OnAnalyticsDependenciesChecked(AnalyticsDependencyStatus status) {
  if (status != AnalyticsDependencyStatus::Available) {
    Log::Error(std::string("Could not resolve all analytics dependencies: ") +
               AnalyticsDependencyStatusName(status));
    return;
  }
  // Reached only when the dependencies are available; otherwise remote configuration is not
  // started either.
  InitializeAnalytics();
  if (RemoteConfigControl* remote = current::RemoteConfig()) remote->InitializeRemoteConfig();
}

void Ads::InitializeAnalytics() {
  if (!analytics) return;
  // Stands in when no clock is set; the reference to it does not outlive this call.
  SystemLocalClock fallback;
  TrustedClock& c = clock ? *clock : fallback;
  analytics->SetUserProperty("last_login", std::to_string(c.Now().DayOfYear()));
}

}  // namespace gh
