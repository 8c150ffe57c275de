#include "game/managers/ads.h"

#include <utility>

#include "engine/game_object.h"
#include "game/managers/game_manager.h"
#include "game/ui/ui_manager.h"

namespace gh {

Ads* Ads::Instance = nullptr;

void Ads::Awake() {
  if (!Instance) Instance = this;
}

void Ads::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Ads::ShowRewarded(VoidEventHandler callback) {
  if (!Instance) return;
  Instance->rewardCallback = std::move(callback);
  ShowRewarded();
}

void Ads::ShowRewarded() {
  // Without an ad network nothing is ever loaded: the player is told so and nothing is paid.
  GameManager* gm = GameManager::instance;
  if (gm && gm->uiManager)
    if (GameObject* overlay = gm->uiManager->NoAdsAvailableUI.get()) overlay->SetActive(true);
}

}  // namespace gh
