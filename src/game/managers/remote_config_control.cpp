#include "game/managers/remote_config_control.h"

namespace gh {

RemoteConfigControl* RemoteConfigControl::instance = nullptr;

void RemoteConfigControl::Awake() {
  if (!instance) instance = this;
}

void RemoteConfigControl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RemoteConfigControl::InitializeRemoteConfig() {
  // fetch starts here
}

}  // namespace gh
