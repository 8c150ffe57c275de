#include "game/managers/ads.h"

#include <utility>

#include "engine/game_object.h"
#include "game/managers/game_manager.h"
#include "game/managers/remote_config_control.h"
#include "game/ui/ui_manager.h"

namespace gh {

Ads* Ads::Instance = nullptr;

void Ads::Awake() {
  if (!Instance) Instance = this;
}

void Ads::Start() {
  // Until the analytics check comes with the ad service, the remote configuration starts here.
  if (RemoteConfigControl::instance) RemoteConfigControl::instance->InitializeRemoteConfig();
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
