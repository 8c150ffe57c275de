// The rewarded ads: a screen asks for one with ShowRewarded(callback) and the callback runs when
// the ad grants its reward. The game has no ad network yet, so no rewarded ad is ever ready and
// every request shows the no-ad overlay instead; the callback is kept for a reward that never
// comes.
#pragma once

#include <functional>

#include "engine/component.h"

namespace gh {

// A callback without arguments and without result, bound by the screen that hands it over.
using VoidEventHandler = std::function<void()>;

class Ads : public Behaviour {
 public:
  // The one ad manager of the scene; the static operations work on it.
  static Ads* Instance;
  // The callback most recently handed to ShowRewarded(callback); never cleared.
  VoidEventHandler rewardCallback;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Stores `callback` and shows a rewarded ad; nothing at all without a manager.
  static void ShowRewarded(VoidEventHandler callback);
  // Shows the loaded rewarded ad, or the no-ad overlay when none is ready (always, for now).
  static void ShowRewarded();
};

}  // namespace gh
