// The desktop's ad network: a local one that serves the game's own house ads. It runs on the
// game's frames (Tick), so in the headless driver it runs on simulated time. It comes up a short
// while after Initialize, finds an ad for a load request a little later (or none, at its fill
// rate), and shows a rewarded ad as a countdown of a set length that the player closes; the
// reward is granted only when the countdown has run out before the close. An ad that waited too
// long after loading has expired and fails to display, and so does a show with no ad loaded.
//
// The network only keeps the state of the ad on screen; the game draws it (LocalAdOverlay) and
// calls CloseShownAd and ClickShownAd from its controls. Notifications are delivered by the
// next Tick, in the order they arose, like those of a network that answers from elsewhere.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_mediation.h"

namespace gh {

struct LocalAdNetworkSettings {
  double initDelaySeconds = 0;  // from Initialize to the initialised notification
  double fillRate = 1;          // share of load requests that find an ad, 0 to 1
  double loadSeconds = 0;       // from a load request to its outcome
  double adSeconds = 0;         // length of a rewarded ad's countdown
  double expirySeconds = 0;     // a loaded ad shown later than this fails to display
};

class LocalAdNetwork : public AdMediation {
 public:
  static constexpr const char* kNetworkName = "Gravelhorn house ads";
  // Error codes of the network's failure notifications.
  static constexpr int32_t kNoFill = 204;
  static constexpr int32_t kNotInitialized = -1;
  static constexpr int32_t kNotLoaded = -2;
  static constexpr int32_t kExpired = -3;
  static constexpr int32_t kAdOnScreen = -4;

  // `seed` draws the fill and the pictures, so a seeded game plays the same ads every run.
  LocalAdNetwork(const LocalAdNetworkSettings& settings, uint64_t seed);

  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Initialize() override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  // Advances the network's clock by `seconds` and delivers what became due.
  void Tick(double seconds);

  struct ShownAd {
    std::string adUnitId;
    AdInfo info;
    double secondsLeft = 0;  // of the countdown; 0 once the reward has been earned
    bool rewardEarned() const { return secondsLeft <= 0; }
  };
  // The rewarded ad on screen, if any.
  const std::optional<ShownAd>& shownAd() const { return shown_; }
  // The player closes the ad: the reward when its countdown has run out, then hidden.
  void CloseShownAd();
  // The player taps the ad's picture.
  void ClickShownAd();

  bool initialized() const { return phase_ == Phase::kUp; }
  const LocalAdNetworkSettings& settings() const { return settings_; }

 private:
  enum class Phase { kDown, kStarting, kUp };
  struct Unit {
    bool loading = false;
    double loadDoneAt = 0;
    std::optional<AdInfo> ad;
    double loadedAt = 0;
  };
  void Post(std::function<void()> notification) { pending_.push_back(std::move(notification)); }
  void FinishLoad(const std::string& adUnitId, Unit& unit);
  AdInfo NewAd(const std::string& adUnitId);
  double Draw();  // 0 <= x < 1

  LocalAdNetworkSettings settings_;
  uint64_t random_;
  std::string sdkKey_;
  Phase phase_ = Phase::kDown;
  double clock_ = 0;
  double upAt_ = 0;
  std::map<std::string, Unit> units_;
  std::optional<ShownAd> shown_;
  uint32_t adsServed_ = 0;
  std::vector<std::function<void()>> pending_;
};

}  // namespace gh
