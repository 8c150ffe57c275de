// The ad-mediation service: started once with the game's SDK key, it loads and shows rewarded
// ads by ad unit and tells the game what happened through its notifications, on the main thread.
// The desktop form is LocalAdNetwork; tests use FakeAdMediation.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/service_signal.h"

namespace gh {

// What the service says about the ad a notification is about.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string creativeId;
  uint32_t creative = 0;  // which of the network's pictures the ad shows
  double revenue = 0;
};

struct AdErrorInfo {
  int32_t code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int32_t amount = 0;
};

// Handed to the initialised notification.
struct AdServiceConfiguration {
  std::string networkName;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  ServiceSignal<const AdServiceConfiguration&> onInitialized;
  // The rewarded-ad notifications, each with the ad unit it is about.
  ServiceSignal<const std::string&, const AdInfo&> onRewardedAdLoaded;
  ServiceSignal<const std::string&, const AdErrorInfo&> onRewardedAdLoadFailed;
  ServiceSignal<const std::string&, const AdInfo&> onRewardedAdDisplayed;
  ServiceSignal<const std::string&, const AdInfo&> onRewardedAdClicked;
  ServiceSignal<const std::string&, const AdInfo&> onRewardedAdRevenuePaid;
  ServiceSignal<const std::string&, const AdInfo&> onRewardedAdHidden;
  ServiceSignal<const std::string&, const AdErrorInfo&, const AdInfo&> onRewardedAdDisplayFailed;
  ServiceSignal<const std::string&, const AdReward&, const AdInfo&> onRewardedAdReceivedReward;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the service; onInitialized follows once it is up.
  virtual void Initialize() = 0;
  // Asks for a rewarded ad; loaded or load failed follows.
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  // Shows the loaded ad; displayed follows, or display failed.
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace gh
