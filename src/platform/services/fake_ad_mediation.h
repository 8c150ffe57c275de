// An ad-mediation service for tests: it records what the game asked of it, reports the
// readiness the test sets, and raises a notification when the test says so.
#pragma once

#include <string>
#include <vector>

#include "platform/services/ad_mediation.h"

namespace gh {

class FakeAdMediation : public AdMediation {
 public:
  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void Initialize() override { ++initializeCalls; }
  void LoadRewardedAd(const std::string& adUnitId) override { loadRequests.push_back(adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override {
    ++readinessAsked;
    return ready;
  }
  void ShowRewardedAd(const std::string& adUnitId) override { showRequests.push_back(adUnitId); }

  // The service's notifications, as the network would raise them.
  void Initialized() { onInitialized.Raise(AdServiceConfiguration{"fake"}); }
  void Loaded() { onRewardedAdLoaded.Raise(unit, AdInfo{}); }
  void LoadFailed() { onRewardedAdLoadFailed.Raise(unit, AdErrorInfo{204, "no fill"}); }
  void Displayed() { onRewardedAdDisplayed.Raise(unit, AdInfo{}); }
  void Hidden() { onRewardedAdHidden.Raise(unit, AdInfo{}); }
  void DisplayFailed() {
    onRewardedAdDisplayFailed.Raise(unit, AdErrorInfo{-1, "failed"}, AdInfo{});
  }
  void Rewarded() { onRewardedAdReceivedReward.Raise(unit, AdReward{"reward", 1}, AdInfo{}); }

  std::string unit;  // the ad unit the notifications name
  bool ready = false;
  std::string sdkKey;
  int initializeCalls = 0;
  mutable int readinessAsked = 0;
  std::vector<std::string> loadRequests;
  std::vector<std::string> showRequests;
};

}  // namespace gh
