/*
 * Simulates a rewarded-ad network on a private clock that moves only in Tick. Calls from the game
 * change the state of an ad unit or of the shown ad at once, while the matching notification is
 * queued through Post as a closure. Tick first advances the clock, the start-up, the loads and the
 * countdown, and runs the queue last. SetSdkKey must come before Initialize, and loads fail until
 * a Tick has brought the network up.
 */
#include "platform/services/local_ad_network.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace gh {

LocalAdNetwork::LocalAdNetwork(const LocalAdNetworkSettings& settings, uint64_t seed)
    : settings_(settings), random_(seed) {}

// splitmix64: small, and the same draws on every machine.
double LocalAdNetwork::Draw() {
  uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
  // A fill rate of 1 therefore fills every request and a rate of 0 none.
  return double(z >> 11) * 0x1.0p-53;
}

void LocalAdNetwork::Initialize() {
  if (phase_ != Phase::kDown) return;
  // The phase stays kDown here, so Initialize can be called again once a key is set.
  if (sdkKey_.empty()) {
    Log::Error("Ad network: no SDK key was set, so it does not start");
    return;
  }
  phase_ = Phase::kStarting;
  upAt_ = clock_ + settings_.initDelaySeconds;
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
  if (phase_ != Phase::kUp) {
    Post([this, adUnitId] {
      onRewardedAdLoadFailed.Raise(adUnitId, AdErrorInfo{kNotInitialized, "not initialised"});
    });
    return;
  }
  Unit& unit = units_[adUnitId];
  if (unit.loading) return;  // the request under way answers this one too
  // A held ad is announced again with its old loadedAt, so asking twice does not extend its life.
  if (unit.ad) {
    Post([this, adUnitId, info = *unit.ad] { onRewardedAdLoaded.Raise(adUnitId, info); });
    return;
  }
  unit.loading = true;
  unit.loadDoneAt = clock_ + settings_.loadSeconds;
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
  // An expired ad still counts as ready: the network finds out only when it is shown.
  auto it = units_.find(adUnitId);
  return phase_ == Phase::kUp && it != units_.end() && it->second.ad.has_value();
}

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
  auto fail = [this, &adUnitId](int32_t code, const char* message, AdInfo info) {
    // The unit id is copied because the closure outlives this call; the message stays a bare
    // pointer, so pass string literals only.
    Post([this, adUnitId, code, message, info] {
      onRewardedAdDisplayFailed.Raise(adUnitId, AdErrorInfo{code, message}, info);
    });
  };
  auto it = units_.find(adUnitId);
  if (it == units_.end() || !it->second.ad) return fail(kNotLoaded, "no ad loaded", {});
  Unit& unit = it->second;
  AdInfo info = *unit.ad;
  if (shown_) return fail(kAdOnScreen, "another ad is on screen", info);
  // Taken only after the on-screen check, so a refused show keeps its ad, but before the expiry
  // check, so an expired one is dropped and the next load fetches another. With an expiry of 10,
  // an ad loaded at 5 fails from 15 on.
  unit.ad.reset();
  if (clock_ - unit.loadedAt >= settings_.expirySeconds)
    return fail(kExpired, "the ad has expired", info);
  shown_ = ShownAd{adUnitId, info, settings_.adSeconds};
  Post([this, adUnitId, info] {
    onRewardedAdDisplayed.Raise(adUnitId, info);
    onRewardedAdRevenuePaid.Raise(adUnitId, info);
  });
}

void LocalAdNetwork::CloseShownAd() {
  if (!shown_) return;
  ShownAd ad = std::move(*shown_);
  // Cleared before anything is delivered, so a second close does nothing and a listener may show
  // the next ad.
  shown_.reset();
  if (ad.rewardEarned())
    Post([this, ad] {
      onRewardedAdReceivedReward.Raise(ad.adUnitId, AdReward{"reward", 1}, ad.info);
    });
  Post([this, ad] { onRewardedAdHidden.Raise(ad.adUnitId, ad.info); });
}

void LocalAdNetwork::ClickShownAd() {
  if (!shown_) return;
  Post([this, ad = *shown_] { onRewardedAdClicked.Raise(ad.adUnitId, ad.info); });
}

AdInfo LocalAdNetwork::NewAd(const std::string& adUnitId) {
  AdInfo info;
  info.adUnitId = adUnitId;
  info.networkName = kNetworkName;
  info.creative = uint32_t(Draw() * 4294967296.0);
  info.creativeId = "house-" + std::to_string(++adsServed_);
  return info;
}

void LocalAdNetwork::FinishLoad(const std::string& adUnitId, Unit& unit) {
  unit.loading = false;
  // A failed fill uses one draw and a filled one two, so changing this order changes every later
  // result of a seed.
  if (Draw() >= settings_.fillRate) {
    Post([this, adUnitId] {
      onRewardedAdLoadFailed.Raise(adUnitId, AdErrorInfo{kNoFill, "no ad to serve"});
    });
    return;
  }
  unit.ad = NewAd(adUnitId);
  unit.loadedAt = clock_;
  Post([this, adUnitId, info = *unit.ad] { onRewardedAdLoaded.Raise(adUnitId, info); });
}

void LocalAdNetwork::Tick(double seconds) {
  if (seconds > 0) clock_ += seconds;
  if (phase_ == Phase::kStarting && clock_ >= upAt_) {
    phase_ = Phase::kUp;
    Post([this] { onInitialized.Raise(AdServiceConfiguration{kNetworkName}); });
  }
  for (auto& [id, unit] : units_)
    if (unit.loading && clock_ >= unit.loadDoneAt) FinishLoad(id, unit);
  // Stops at exactly 0: with 0.3 left, a tick of 0.5 earns the reward. An ad shown by a listener
  // below starts counting on the next tick.
  if (shown_ && shown_->secondsLeft > 0)
    shown_->secondsLeft = std::max(0.0, shown_->secondsLeft - (seconds > 0 ? seconds : 0));

  // What listeners ask for now is delivered by the next tick.
  std::vector<std::function<void()>> due;
  // Listeners may call Post while the loop runs; the swap keeps them from growing the vector being
  // walked.
  due.swap(pending_);
  for (auto& n : due) n();
}

}  // namespace gh
