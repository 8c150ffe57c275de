// Four numbers the server can change without an update of the game. The control loads the last
// known values from the store, hands them to the remote configuration service as defaults,
// fetches once, and stores whatever is then in force, so the next start begins with the last
// fetched values. Every continuation of the service comes back to the main thread before it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "game/managers/scene_current.h"
#include "platform/services/remote_config.h"

namespace gh {

class PreferenceStore;

class RemoteConfigControl : public Behaviour {
 public:
  // The one control (see scene_current.h).
  static SceneCurrent<RemoteConfigControl> instance;

  // Raised at the end of every evaluation of a fetch; HandleFetchDone is added at creation.
  std::vector<std::function<void()>> OnFetchDone;

  int32_t CausingtInterstitialOn = 90;
  int32_t CausingtInterstitialOffsetMin = 0;
  int32_t CausingtInterstitialOffsetMax = 30;
  int32_t CausingtInterstitialShowCount = 1;

  // Set by the scene before the control wakes. Without a service only the load step runs.
  PreferenceStore* prefs = nullptr;
  RemoteConfigService* service = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Called once by the ad manager after the analytics check; the outcome is only logged.
  void InitializeRemoteConfig();
  void FetchDataAsync();

 private:
  struct Setting {
    const char* key;
    int32_t RemoteConfigControl::*field;
    int32_t fallback;
  };
  static const Setting kSettings[4];

  void LoadData();
  void SaveData();
  void DefaultsSet(ConfigTaskOutcome outcome);
  void FetchComplete(ConfigTaskOutcome outcome);
  void Activated(ConfigTaskOutcome outcome);
  void HandleFetchFailure();
  void HandleFetchDone();
  void RefrectProperties();
  void RaiseFetchDone();
  // The fetch time read with the status of the last fetch, for the message after activation.
  DateTime fetchTime_;
  // Wraps `step` so that, called from any thread, it runs on the main thread while this control
  // still exists.
  ConfigContinuation OnMainThread(void (RemoteConfigControl::*step)(ConfigTaskOutcome));
};

}  // namespace gh
