/*
 * Counts free ads that are used one at a time and come back with time. Waking loads the count and
 * a start stamp from the preferences; the first enable, and each return from a pause, turns the
 * time since that stamp into credited ads and a countdown. From then on Update lowers the
 * countdown by the frame time. Awake has to come before the first enable, since the catch-up works
 * on what Load has read.
 */
#include "game/managers/free_ads_timer.h"

#include <cmath>

#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "platform/services/trusted_clock.h"

namespace gh {

DateTime FreeAdsTimer::Now() const {
  if (clock) return clock->Now();
  return DateTime::Now();
}

void FreeAdsTimer::Awake() {
  Load();
}

void FreeAdsTimer::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  InitTimer();
}

void FreeAdsTimer::Update() {
  if (timerRunning) StepRecoveryTime();
}

void FreeAdsTimer::OnApplicationPause(bool paused) {
  // The countdown stops here and is worked out afresh from the stamp on return, so time spent in
  // the background is credited once, by InitTimer.
  if (paused) {
    wasPaused = true;
    timerRunning = false;
    return;
  }
  if (!wasPaused) return;
  wasPaused = false;
  InitTimer();
}

void FreeAdsTimer::OnDestroy() {
  Save();
}

void FreeAdsTimer::Load() {
  maxFreeAds_ = prefs->HasKey(MaxFreeAdsKey) ? prefs->GetInt(MaxFreeAdsKey) : DefaultFreeAds;
  if (prefs->HasKey(FreeAdsNumberKey) && prefs->HasKey(FreeAdsRecoveryTimeKey)) {
    freeAdsNumber = prefs->GetInt(FreeAdsNumberKey);
    const std::string stamp = prefs->GetString(FreeAdsRecoveryTimeKey);
    auto parsed = DateTime::ParseTicksText(stamp);
    if (!parsed) {
      // The stamp stays at tick 0, so the catch-up credits every missing recovery.
      Log::Error("Could not read the free-ad recovery time \"" + stamp + "\"");
      return;
    }
    recoveryStartTime = *parsed;
  } else {
    freeAdsNumber = maxFreeAds_;
    recoveryStartTime = Now();
  }
  if (freeAdsNumber > maxFreeAds_) {
    freeAdsNumber = maxFreeAds_;
    SetSecondsToNextLifeToZero();
    NotifyAll();
  }
}

void FreeAdsTimer::Save() {
  prefs->SetInt(MaxFreeAdsKey, maxFreeAds_);
  prefs->SetInt(FreeAdsNumberKey, freeAdsNumber);
  prefs->SetString(FreeAdsRecoveryTimeKey, recoveryStartTime.TicksText());
  std::string error;
  if (!prefs->Flush(&error)) Log::Error("Could not save LivesManager preferences: " + error);
}

void FreeAdsTimer::InitTimer() {
  secondsToNextLife = CalculateLifeRecovery().TotalSeconds();
  timerRunning = true;
  NotifyAll();
}

TimeSpan FreeAdsTimer::CalculateLifeRecovery() {
  const DateTime now = Now();
  double elapsed = (now - recoveryStartTime).TotalMinutes();
  if (freeAdsNumber < maxFreeAds_) {
    // With 30 minutes per ad, a count of 1 out of 5 and 70 minutes elapsed, two rounds raise the
    // count to 3 and leave 10, so 20 minutes are returned. The break at the maximum bounds the
    // loop however old the stamp is.
    while (elapsed >= MinutesToRecover) {
      ++freeAdsNumber;
      recoveryStartTime = now;
      elapsed -= MinutesToRecover;
      if (freeAdsNumber >= maxFreeAds_) break;
    }
  }
  Save();
  if (freeAdsNumber < maxFreeAds_) return TimeSpan::FromMinutes(MinutesToRecover - elapsed);
  return TimeSpan();
}

void FreeAdsTimer::StepRecoveryTime() {
  if (freeAdsNumber >= maxFreeAds_) return;
  // The frame that takes the countdown to zero or below only reports it; the ad is granted by the
  // next call.
  if (secondsToNextLife > 0) {
    secondsToNextLife -= scene().time().deltaTime;
    OnRecoveryTimeChanged.Invoke();
    return;
  }
  GiveOneLife();
  OnLivesChanged.Invoke();
  if (freeAdsNumber < maxFreeAds_)
    ResetSecondsToNextLife();
  else
    SetSecondsToNextLifeToZero();
}

void FreeAdsTimer::GiveOneLife() {
  if (freeAdsNumber >= maxFreeAds_) return;
  ++freeAdsNumber;
  recoveryStartTime = Now();
  Save();
  NotifyAll();
}

void FreeAdsTimer::FillLives() {
  freeAdsNumber = maxFreeAds_;
  SetSecondsToNextLifeToZero();
  NotifyAll();
}

bool FreeAdsTimer::ConsumeLife() {
  if (freeAdsNumber <= 0) return false;
  // Tested before the decrement, because a full counter has no recovery under way; below the
  // maximum the running countdown and its stamp are left alone.
  if (freeAdsNumber >= maxFreeAds_) {
    // A full counter starts its first recovery period now.
    recoveryStartTime = Now();
    ResetSecondsToNextLife();
  }
  --freeAdsNumber;
  OnLivesChanged.Invoke();
  Save();
  return true;
}

void FreeAdsTimer::ResetSecondsToNextLife() {
  secondsToNextLife = MinutesToRecover * 60;
  OnRecoveryTimeChanged.Invoke();
}

void FreeAdsTimer::SetSecondsToNextLifeToZero() {
  secondsToNextLife = 0;
  OnRecoveryTimeChanged.Invoke();
}

void FreeAdsTimer::NotifyAll() {
  OnRecoveryTimeChanged.Invoke();
  OnLivesChanged.Invoke();
}

std::string FreeAdsTimer::RemainingTimeString() const {
  if (freeAdsNumber >= maxFreeAds_ && !CustomFullLivesText.empty()) return CustomFullLivesText;
  const TimeSpan t = TimeSpan::FromSeconds(secondsToNextLife);
  if (t >= TimeSpan::FromTicks(kTicksPerHour)) {
    if (!SimpleHourFormat) return t.ToHhMmSs();
    // The hours as a 32-bit float, rounded halves to even.
    const float hours = std::nearbyint(float(t.TotalHours()));
    // Both 1.5 and 2.5 hours read ">2 hr", while 3.5 hours read ">4 hr".
    return ">" + std::to_string(int64_t(hours)) + " hr";
  }
  return t.ToMmSs();
}

}  // namespace gh
