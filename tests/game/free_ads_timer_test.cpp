// The free-ad counter: its stored state, the catch-up on the trusted clock, the per-frame
// countdown on game time, uses and recoveries, the countdown texts, and a failed flush.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "game/managers/free_ads_timer.h"
#include "platform/services/trusted_clock.h"

namespace gh {
namespace {

// Runs a real ad counter on a scene, an in-memory store and a fake clock. Time comes from two
// separate sources: scene frames run the countdown down, while the clock moves when a test
// advances it and decides stamps and catch-up. Wake loads the counter from whatever the store
// holds, so a test fills the store first; Restart swaps the scene but keeps store and clock. The
// 0.25 s frame is exact in binary, so countdowns can be compared with plain equality.
constexpr float kFrame = 0.25f;

class FreeAdsTimerTest : public ::testing::Test {
 protected:
  FreeAdsTimerTest() {
    Log::SetStderr(false);
    Log::ClearRecent();
  }
  ~FreeAdsTimerTest() override { Log::SetStderr(true); }

  // A counter with the scene's values, woken (loaded and enabled) on the current store.
  FreeAdsTimer& Wake() {
    GameObject& o = scene->CreateObject("FreeAdsTimer");
    // Added to an inactive object, so the counter loads only once its store, clock and subscribers
    // are in place and the events raised at load are counted.
    o.SetActive(false);
    FreeAdsTimer& t = o.AddComponent<FreeAdsTimer>();
    t.DefaultFreeAds = 5;
    t.prefs = &prefs;
    t.clock = &clock;
    t.OnLivesChanged.Subscribe([this] { ++livesEvents; });
    t.OnRecoveryTimeChanged.Subscribe([this] { ++timeEvents; });
    o.SetActive(true);
    timer = &t;
    return t;
  }
  // The game closed and opened again.
  FreeAdsTimer& Restart() {
    // The new scene is built first, then the old one is destroyed, which saves the old counter,
    // and only then does Wake load. References from an earlier Wake are dead afterwards.
    scene = std::make_unique<Scene>();
    return Wake();
  }
  void Store(int32_t max, int32_t number, DateTime stamp) {
    prefs.SetInt("MaxFreeAds", max);
    prefs.SetInt("FreeAdsNumber", number);
    prefs.SetString("FreeAdsRecoveryTime", stamp.TicksText());
  }
  void Run(double seconds) {
    // Runs whole frames of game time and leaves the clock alone: Run(30) is 120 frames, Run(30.25)
    // is 121. The 1e-9 keeps a rounding error from adding a frame.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) scene->Frame(kFrame);
  }

  MemoryPreferenceStore prefs;
  FakeTrustedClock clock{*DateTime::FromParts(2024, 6, 1, 9)};
  // Declared after the store and the clock so that it is destroyed before them: the counter still
  // writes to the store while it is being destroyed.
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  FreeAdsTimer* timer = nullptr;
  int livesEvents = 0;
  int timeEvents = 0;
};

TEST_F(FreeAdsTimerTest, AFirstRunIsFullAtTheDefaultAndStoresTheCapAtOnce) {
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.MaxFreeAds(), 5);
  EXPECT_EQ(t.freeAdsNumber, 5);
  EXPECT_EQ(t.recoveryStartTime, clock.now);
  EXPECT_EQ(t.secondsToNextLife, 0);
  EXPECT_EQ(t.RemainingTimeString(), "FREE");
  EXPECT_EQ(t.LivesText(), "5");
  EXPECT_TRUE(t.timerRunning);
  EXPECT_EQ(prefs.GetInt("MaxFreeAds"), 5);
  EXPECT_EQ(prefs.GetInt("FreeAdsNumber"), 5);
  EXPECT_EQ(prefs.GetString("FreeAdsRecoveryTime"), clock.now.TicksText());
  EXPECT_GE(prefs.flushCount(), 1);
  EXPECT_EQ(livesEvents, 1);
  EXPECT_EQ(timeEvents, 1);
}

TEST_F(FreeAdsTimerTest, TheStoredCapWinsOverTheSceneValue) {
  Store(3, 3, clock.now);
  EXPECT_EQ(Wake().MaxFreeAds(), 3);
}

TEST_F(FreeAdsTimerTest, AUseAtZeroChangesNothingAndAUseAtTheCapStartsAWholePeriod) {
  FreeAdsTimer& t = Wake();
  clock.AdvanceMinutes(7);
  ASSERT_TRUE(t.ConsumeLife());
  EXPECT_EQ(t.freeAdsNumber, 4);
  EXPECT_EQ(t.recoveryStartTime, clock.now);
  // Seven minutes passed at the cap, yet the countdown is the whole 30 × 60 = 1800 s, not 1380 s:
  // time at the cap earns nothing towards the next ad.
  EXPECT_EQ(t.secondsToNextLife, 1800);
  EXPECT_EQ(t.RemainingTimeString(), "30:00");
  EXPECT_EQ(prefs.GetInt("FreeAdsNumber"), 4);

  Run(60);
  clock.AdvanceMinutes(1);
  // The minute goes by on both time sources: 240 frames bring 1800 s down to 1740 s, and the
  // advanced clock would expose a second use that wrote a new stamp.
  ASSERT_TRUE(t.ConsumeLife());
  EXPECT_EQ(t.secondsToNextLife, 1740) << "a use below the cap leaves the countdown running";
  EXPECT_EQ(t.recoveryStartTime, clock.now.AddMinutes(-1));

  for (int i = 0; i < 3; ++i) t.ConsumeLife();
  ASSERT_EQ(t.freeAdsNumber, 0);
  const int lives = livesEvents, times = timeEvents, flushes = prefs.flushCount();
  const DateTime stamp = t.recoveryStartTime;
  EXPECT_FALSE(t.ConsumeLife());
  EXPECT_EQ(t.freeAdsNumber, 0);
  EXPECT_EQ(t.recoveryStartTime, stamp);
  EXPECT_EQ(livesEvents, lives);
  EXPECT_EQ(timeEvents, times);
  EXPECT_EQ(prefs.flushCount(), flushes);
}

TEST_F(FreeAdsTimerTest, ACatchUpCreditsFromTheStampButTheStampKeepsNoLeftoverMinutes) {
  // Two below the cap, 45 minutes after the stamp: one recovery and a 15-minute countdown.
  Store(5, 3, clock.now.AddMinutes(-45));
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.freeAdsNumber, 4);
  EXPECT_EQ(t.recoveryStartTime, clock.now);
  EXPECT_EQ(t.secondsToNextLife, 15 * 60);

  // Closed at once and opened 20 minutes later: no recovery, a 10-minute countdown.
  clock.AdvanceMinutes(20);
  FreeAdsTimer& again = Restart();
  EXPECT_EQ(again.freeAdsNumber, 4);
  // Counted from the stamp written at the first wake: 30 - 20 = 10 minutes. Had the 15 leftover
  // minutes been kept, 15 + 20 = 35 would have credited another ad.
  EXPECT_EQ(again.secondsToNextLife, 10 * 60);
  EXPECT_EQ(again.RemainingTimeString(), "10:00");
}

TEST_F(FreeAdsTimerTest, ALongAbsenceCreditsUpToTheCapOnly) {
  Store(5, 1, clock.now.AddMinutes(-24 * 60));
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.freeAdsNumber, 5);
  EXPECT_EQ(t.secondsToNextLife, 0);
  EXPECT_EQ(t.RemainingTimeString(), "FREE");
}

TEST_F(FreeAdsTimerTest, AStoredCounterAboveTheCapIsLoweredAtLoad) {
  Store(5, 9, clock.now);
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.freeAdsNumber, 5);
  EXPECT_EQ(t.secondsToNextLife, 0);
  EXPECT_EQ(livesEvents, 2) << "once at load, once when enabled";
}

TEST_F(FreeAdsTimerTest, AStampInTheFutureCreditsNothingAndLengthensTheCountdown) {
  Store(5, 2, clock.now.AddMinutes(12));
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.freeAdsNumber, 2);
  // The elapsed time is -12 minutes, so 30 + 12 = 42 minutes remain.
  EXPECT_EQ(t.secondsToNextLife, 42 * 60);
}

TEST_F(FreeAdsTimerTest, AnUnreadableStampIsLoggedAndEveryMissingRecoveryCredited) {
  prefs.SetInt("MaxFreeAds", 5);
  prefs.SetInt("FreeAdsNumber", 1);
  prefs.SetString("FreeAdsRecoveryTime", "yesterday");
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.freeAdsNumber, 5);
  EXPECT_EQ(prefs.GetString("FreeAdsRecoveryTime"), clock.now.TicksText());
  bool logged = false;
  for (const LogEntry& e : Log::Recent())
    logged |= e.level == LogLevel::kError && e.message.find("yesterday") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(FreeAdsTimerTest, TheCountdownRecoversOneAdOnTheFrameAfterItRunsOut) {
  FreeAdsTimer& t = Wake();
  t.MinutesToRecover = 0.5;  // 30 s periods
  t.ConsumeLife();
  t.ConsumeLife();
  ASSERT_EQ(t.freeAdsNumber, 3);
  // 120 frames take the 30 s countdown exactly to zero; the credit comes only with the next frame.
  Run(30);
  EXPECT_EQ(t.secondsToNextLife, 0);
  EXPECT_EQ(t.freeAdsNumber, 3);
  clock.AdvanceSeconds(30);
  // This frame credits the ad and takes nothing from the new period, which therefore reads 30 and
  // not 29.75.
  Run(kFrame);
  EXPECT_EQ(t.freeAdsNumber, 4);
  EXPECT_EQ(t.recoveryStartTime, clock.now);
  EXPECT_EQ(t.secondsToNextLife, 30) << "the next period at its full length";
  EXPECT_EQ(prefs.GetInt("FreeAdsNumber"), 4);
  Run(30.25);
  EXPECT_EQ(t.freeAdsNumber, 5);
  EXPECT_EQ(t.secondsToNextLife, 0);
  EXPECT_EQ(t.RemainingTimeString(), "FREE");
}

TEST_F(FreeAdsTimerTest, TheCountdownStandsStillAtTimeScaleZeroAndJumpsAfterAPauseAndReturn) {
  FreeAdsTimer& t = Wake();
  t.ConsumeLife();
  Run(10);
  EXPECT_EQ(t.secondsToNextLife, 1790);
  scene->time().timeScale = 0;
  Run(60);
  EXPECT_EQ(t.secondsToNextLife, 1790);
  EXPECT_EQ(t.recoveryStartTime, clock.now) << "the stamp is not touched while paused";

  scene->time().timeScale = 1;
  scene->SetApplicationPaused(true);
  EXPECT_FALSE(t.timerRunning);
  clock.AdvanceMinutes(10);
  Run(5);
  EXPECT_EQ(t.secondsToNextLife, 1790) << "no countdown in the background";
  scene->SetApplicationPaused(false);
  EXPECT_TRUE(t.timerRunning);
  // Worked out from the stamp, 1800 - 600 = 1200 s, not from the 1790 s shown before the pause:
  // the clock stood still during the ten seconds of frames.
  EXPECT_EQ(t.secondsToNextLife, 1200);
  const int times = timeEvents;
  scene->SetApplicationPaused(false);  // a return without a pause does nothing
  EXPECT_EQ(timeEvents, times);
}

TEST_F(FreeAdsTimerTest, CountdownTexts) {
  struct Case {
    double seconds;
    bool simpleHours;
    const char* text;
  };
  // The rows agree with rounding to whole milliseconds and then dropping the fraction: 59.9996
  // becomes 60.000 and reads 01:00, while 3599.9994 becomes 3599.999 and stays 59:59. Simple hours
  // round halves to the even number: 1.5 and 2.5 both read 2, and 3.5 reads 4.
  const Case cases[] = {
      {1800, false, "30:00"},    {1799.5, false, "29:59"},    {0.0004, false, "00:00"},
      {59.9996, false, "01:00"}, {3599.9994, false, "59:59"}, {3600, false, "01:00:00"},
      {3600, true, ">1 hr"},     {5400, false, "01:30:00"},   {5400, true, ">2 hr"},
      {9000, true, ">2 hr"},     {12600, true, ">4 hr"},      {-0.2, false, "00:00"},
  };
  FreeAdsTimer& t = Wake();
  // Below the cap, since a full counter would read FREE whatever its countdown.
  t.ConsumeLife();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    t.secondsToNextLife = c.seconds;
    t.SimpleHourFormat = c.simpleHours;
    EXPECT_EQ(t.RemainingTimeString(), c.text);
  }
}

TEST_F(FreeAdsTimerTest, AFullCounterReadsItsTextOrTheCountdownWhenTheTextIsEmpty) {
  FreeAdsTimer& t = Wake();
  EXPECT_EQ(t.RemainingTimeString(), "FREE");
  t.CustomFullLivesText = "";
  EXPECT_EQ(t.RemainingTimeString(), "00:00");
}

TEST_F(FreeAdsTimerTest, AFailedFlushIsLoggedAndPlayGoesOn) {
  FreeAdsTimer& t = Wake();
  prefs.SetFlushError("disk full");
  EXPECT_TRUE(t.ConsumeLife());
  EXPECT_EQ(t.freeAdsNumber, 4);
  ASSERT_FALSE(Log::Recent().empty());
  EXPECT_EQ(Log::Recent().back(),
            (LogEntry{LogLevel::kError, "Could not save LivesManager preferences: disk full"}));
}

TEST_F(FreeAdsTimerTest, FillLivesFillsWithoutSaving) {
  FreeAdsTimer& t = Wake();
  t.ConsumeLife();
  t.ConsumeLife();
  const int flushes = prefs.flushCount();
  t.FillLives();
  EXPECT_EQ(t.freeAdsNumber, 5);
  EXPECT_EQ(t.secondsToNextLife, 0);
  EXPECT_EQ(prefs.flushCount(), flushes);
  EXPECT_EQ(prefs.GetInt("FreeAdsNumber"), 3);
  // Only the store may be read from here on: the counter that t refers to is gone with its scene.
  scene.reset();  // destroyed: saved
  EXPECT_EQ(prefs.GetInt("FreeAdsNumber"), 5);
}

}  // namespace
}  // namespace gh
