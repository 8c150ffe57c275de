// The free-ad counter: the shop's free ads, up to MaxFreeAds of them, each use taking one and
// one coming back every MinutesToRecover minutes. While the game runs a countdown to the next
// recovery runs on game time (standing still while the time scale is 0); at start and on return
// from the background the recoveries are worked out from a stamp on the trusted clock, which
// the player cannot move. The state is kept in the preference store, written and flushed after
// every change. It tells the shop through its two events and calls nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "game/managers/void_event_handler.h"

namespace gh {

class PreferenceStore;
class TrustedClock;

class FreeAdsTimer : public Behaviour {
 public:
  static constexpr const char* MaxFreeAdsKey = "MaxFreeAds";
  static constexpr const char* FreeAdsNumberKey = "FreeAdsNumber";
  static constexpr const char* FreeAdsRecoveryTimeKey = "FreeAdsRecoveryTime";

  // Scene values.
  int32_t DefaultFreeAds = 0;
  double MinutesToRecover = 30;
  std::string CustomFullLivesText = "FREE";
  bool SimpleHourFormat = false;
  // The services, set by the scene before the timer wakes; both must outlive it.
  PreferenceStore* prefs = nullptr;
  TrustedClock* clock = nullptr;

  int32_t freeAdsNumber = 0;
  DateTime recoveryStartTime;
  double secondsToNextLife = 0;
  bool timerRunning = false;
  bool wasPaused = false;
  // Raised whenever the countdown changes (every frame while it runs) / the counter changes.
  VoidEvent OnRecoveryTimeChanged;
  VoidEvent OnLivesChanged;

  int32_t MaxFreeAds() const { return maxFreeAds_; }
  bool HasMaxLives() const { return freeAdsNumber >= maxFreeAds_; }
  std::string LivesText() const { return std::to_string(freeAdsNumber); }
  std::string RemainingTimeString() const;

  // Uses one free ad; false (and nothing changes) when none is left.
  bool ConsumeLife();
  void GiveOneLife();
  void FillLives();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Load();
  void Save();
  void InitTimer();
  // The time left to the next recovery after crediting those that are due.
  TimeSpan CalculateLifeRecovery();
  void StepRecoveryTime();
  void ResetSecondsToNextLife();
  void SetSecondsToNextLifeToZero();
  void NotifyAll();
  DateTime Now() const;

  int32_t maxFreeAds_ = 0;
  bool enabledOnce_ = false;
};

}  // namespace gh
