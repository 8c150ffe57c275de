#include "game/managers/internet_detector.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/services/reachability.h"

namespace gh {

void InternetDetector::OnEnable() {
  if (polling_) return;  // started when first enabled, and only then
  polling_ = true;
  StartSequence(RepeatFunction());
}

Sequence InternetDetector::RepeatFunction() {
  for (;;) {
    Log::Info("Repeating function called!");
    detectInternet();
    // Real time: the polling goes on while the game stands still.
    co_await WaitRealtime{repeatRate};
  }
}

void InternetDetector::detectInternet() {
  GameObject* overlay = NoInternetUI.get();
  const bool online = !reachability || reachability->Current() != NetworkReachability::NotReachable;
  if (!online) {
    if (overlay) overlay->SetActive(true);
    scene().time().timeScale = 0;
  } else if (overlay && overlay->activeSelf()) {
    overlay->SetActive(false);
    scene().time().timeScale = 1;
  }
}

}  // namespace gh
