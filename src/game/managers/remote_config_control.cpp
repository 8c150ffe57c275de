#include "game/managers/remote_config_control.h"

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace gh {

SceneCurrent<RemoteConfigControl> RemoteConfigControl::instance;

// In the order the defaults are handed over and the values taken over and saved. Each key is
// both the preference key and the key at the service.
const RemoteConfigControl::Setting RemoteConfigControl::kSettings[4] = {
    {"CausingtInterstitialOn", &RemoteConfigControl::CausingtInterstitialOn, 90},
    {"CausingtInterstitialOffsetMin", &RemoteConfigControl::CausingtInterstitialOffsetMin, 0},
    {"CausingtInterstitialOffsetMax", &RemoteConfigControl::CausingtInterstitialOffsetMax, 30},
    {"CausingtInterstitialShowCount", &RemoteConfigControl::CausingtInterstitialShowCount, 1},
};

void RemoteConfigControl::Awake() {
  instance.Claim(*this);
  OnFetchDone.push_back([this] { HandleFetchDone(); });
}

void RemoteConfigControl::OnDestroy() {
  instance.Release(*this);
}

ConfigContinuation RemoteConfigControl::OnMainThread(
    void (RemoteConfigControl::*step)(ConfigTaskOutcome)) {
  return [poster = scene().mainThread(), self = Ref<RemoteConfigControl>(this),
          step](ConfigTaskOutcome outcome) {
    poster.Post([self, step, outcome] {
      if (RemoteConfigControl* c = self.get()) (c->*step)(outcome);
    });
  };
}

void RemoteConfigControl::InitializeRemoteConfig() {
  LoadData();
  if (!service) return;
  ConfigDefaults defaults;
  for (const Setting& s : kSettings) defaults.emplace_back(s.key, this->*s.field);
  service->SetDefaultsAsync(defaults, OnMainThread(&RemoteConfigControl::DefaultsSet));
}

void RemoteConfigControl::DefaultsSet(ConfigTaskOutcome) {
  // Whatever the outcome, the fetch follows.
  Log::Info("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
  Log::Info("Fetching data...");
  // Cache age zero: fresh values from the server every time.
  service->FetchAsync(0, OnMainThread(&RemoteConfigControl::FetchComplete));
}

void RemoteConfigControl::FetchComplete(ConfigTaskOutcome outcome) {
  if (outcome == ConfigTaskOutcome::kCanceled) {
    Log::Info("Fetch canceled.");
    HandleFetchFailure();
  } else if (outcome == ConfigTaskOutcome::kFailed) {
    Log::Info("Fetch encountered an error.");
    HandleFetchFailure();
  } else {
    Log::Info("Fetch completed successfully!");
    const ConfigFetchInfo info = service->Info();
    switch (info.lastFetchStatus) {
      case LastFetchStatus::kSuccess:
        fetchTime_ = info.fetchTime;
        service->ActivateAsync(OnMainThread(&RemoteConfigControl::Activated));
        break;
      case LastFetchStatus::kFailure:
        HandleFetchFailure();
        if (info.lastFetchFailureReason == FetchFailureReason::kThrottled)
          Log::Info("Fetch throttled until " + info.throttledEndTime.ToString());
        else if (info.lastFetchFailureReason == FetchFailureReason::kError)
          Log::Info("Fetch failed for unknown reason");
        break;
      case LastFetchStatus::kPending:
        Log::Info("Latest Fetch call still pending.");
        break;
    }
  }
  RaiseFetchDone();
}

void RemoteConfigControl::Activated(ConfigTaskOutcome) {
  // The activation's own result is not examined.
  Log::Info("Remote data loaded and ready (last fetch time " + fetchTime_.ToString() + ").");
  RefrectProperties();
}

void RemoteConfigControl::HandleFetchFailure() {
  Log::Error("Fetch failed. Using cached or default values.");
  RefrectProperties();
}

void RemoteConfigControl::HandleFetchDone() {
  Log::Info("Fetch operation completed.");
}

void RemoteConfigControl::RaiseFetchDone() {
  // A copy: a callback may add or remove callbacks.
  const std::vector<std::function<void()>> callbacks = OnFetchDone;
  for (const auto& callback : callbacks)
    if (callback) callback();
}

void RemoteConfigControl::RefrectProperties() {
  for (const Setting& s : kSettings) {
    const double value = std::trunc(service->GetValue(s.key));
    // The service gives only 32-bit values; anything else keeps the value in force.
    if (value >= double(std::numeric_limits<int32_t>::min()) &&
        value <= double(std::numeric_limits<int32_t>::max()))
      this->*s.field = int32_t(value);
  }
  SaveData();
}

void RemoteConfigControl::LoadData() {
  if (!prefs) return;
  for (const Setting& s : kSettings) this->*s.field = prefs->GetInt(s.key, s.fallback);
}

void RemoteConfigControl::SaveData() {
  if (!prefs) return;
  // Left for the store to make durable in its own time, like every writer but the free-ad counter.
  for (const Setting& s : kSettings) prefs->SetInt(s.key, this->*s.field);
}

}  // namespace gh
