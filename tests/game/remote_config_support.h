// What the remote configuration tests share: the control as the scene makes it, and the four
// values as the store holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/preference_store.h"
#include "engine/scene.h"
#include "game/managers/remote_config_control.h"

namespace gh::testing {

inline constexpr const char* kRemoteKeys[] = {
    "CausingtInterstitialOn", "CausingtInterstitialOffsetMin", "CausingtInterstitialOffsetMax",
    "CausingtInterstitialShowCount"};
// A stored value that reads as this was never written.
inline constexpr int32_t kNotStored = -999;

// A control on `service` and `prefs`, both set before it wakes.
inline RemoteConfigControl& AddRemoteConfigControl(Scene& scene, PreferenceStore& prefs,
                                                   RemoteConfigService& service) {
  GameObject& o = scene.CreateObject("RemoteConfig");
  o.SetActive(false);
  auto& control = o.AddComponent<RemoteConfigControl>();
  control.prefs = &prefs;
  control.service = &service;
  o.SetActive(true);
  return control;
}

// The four stored values in key order, kNotStored where a key is missing.
inline std::vector<int32_t> StoredRemoteValues(const PreferenceStore& prefs) {
  std::vector<int32_t> out;
  for (const char* k : kRemoteKeys) out.push_back(prefs.HasKey(k) ? prefs.GetInt(k) : kNotStored);
  return out;
}

}  // namespace gh::testing
