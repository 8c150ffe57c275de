// The remote configuration control against a fake service: what it hands over, what it logs in
// which order and at which level, what it takes over and stores, and that every continuation
// runs on the main thread.
#include "game/managers/remote_config_control.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "log_capture.h"
#include "platform/services/fake_remote_config.h"
#include "remote_config_support.h"

namespace gh {
namespace {

using testing::Error;
using testing::Info;
using Lines = std::vector<LogEntry>;

using testing::kNotStored;
using testing::kRemoteKeys;
// The index order used throughout: on, offset min, offset max, show count. Settings, Stored and
// Remote keep the same order, so one four-number list can be compared with any of them.
const auto& kKeys = kRemoteKeys;

// Counts the flushes asked for through the store's interface and still performs them, so a test
// can tell writing a value from forcing it out.
struct CountingStore : MemoryPreferenceStore {
  bool Flush(std::string* error = nullptr) override {
    ++flushes;
    return MemoryPreferenceStore::Flush(error);
  }
  int flushes = 0;
};

// Single-digit minutes and seconds on a leap day make the zero padding visible: the success row
// expects "02/29/2024 13:05:09".
const DateTime kFetchTime = *DateTime::FromParts(2024, 2, 29, 13, 5, 9);
const DateTime kThrottleEnd = *DateTime::FromParts(2024, 3, 1, 8, 0, 0);

// What Stored returns for a store without any of the four keys. It needs one entry per key, or the
// vectors differ in length and never compare equal.
const std::vector<int32_t> kNothingStored{kNotStored, kNotStored, kNotStored, kNotStored};

// A scene with one control on a fake service and a store of its own.
struct Rig {
  // The initializer uses prefs, service and scene, so all three must stay declared above control.
  // Members are destroyed in reverse order, so the scene also goes before the service and store
  // its control points to.
  Rig() : control(&testing::AddRemoteConfigControl(scene, prefs, service)) {}

  // Runs frames until every continuation handed back has run.
  void Settle() {
    // One frame is not enough: a continuation may start the next step, whose own continuation
    // waits for a later frame. Defaults, fetch and activation follow each other this way, and ten
    // frames leave room for them.
    for (int i = 0; i < 10; ++i) scene.Frame(1.0f / 60);
  }
  std::vector<int32_t> Stored() const { return testing::StoredRemoteValues(prefs); }
  std::vector<int32_t> Settings() const {
    return {control->CausingtInterstitialOn, control->CausingtInterstitialOffsetMin,
            control->CausingtInterstitialOffsetMax, control->CausingtInterstitialShowCount};
  }
  // Sets only what a fetch would bring. The numbers reach the control's settings after a
  // successful fetch has been activated, not by this call.
  void Remote(double on, double min, double max, double count) {
    service.fetched = {{kKeys[0], on}, {kKeys[1], min}, {kKeys[2], max}, {kKeys[3], count}};
  }

  CountingStore prefs;
  FakeRemoteConfig service;
  Scene scene;
  RemoteConfigControl* control;
};

// Rig is a base here, but also a plain struct, so a table test can build a new one for each row
// while the fixture's own stays idle.
class RemoteConfigControlTest : public ::testing::Test, public Rig {
 protected:
  testing::LogCapture log;
};

TEST_F(RemoteConfigControlTest, AFirstStartWithoutNetworkKeepsAndStoresTheDefaults) {
  service.fetchOutcome = ConfigTaskOutcome::kFailed;
  service.info.lastFetchStatus = LastFetchStatus::kFailure;
  service.info.lastFetchFailureReason = FetchFailureReason::kError;
  control->InitializeRemoteConfig();
  Settle();
  const ConfigDefaults handed{{kKeys[0], 90}, {kKeys[1], 0}, {kKeys[2], 30}, {kKeys[3], 1}};
  EXPECT_EQ(service.defaults, handed);
  // Exactly one fetch was made, and it accepted no cached age.
  EXPECT_EQ(service.fetchCacheAges, std::vector<double>{0});
  EXPECT_EQ(log.Entries(), (Lines{Info("RemoteConfig configured and ready!"),
                                  Info("Fetching data..."), Info("Fetch encountered an error."),
                                  Error("Fetch failed. Using cached or default values."),
                                  Info("Fetch operation completed.")}));
  // A failed fetch still writes the values in force, here the control's own defaults, so the four
  // keys exist after the first start.
  EXPECT_EQ(Stored(), (std::vector<int32_t>{90, 0, 30, 1}));
  EXPECT_EQ(prefs.flushes, 0);  // the store makes them durable in its own time
}

TEST_F(RemoteConfigControlTest, EveryWayAFetchEndsHasItsLinesAndItsTakeOver) {
  const LogEntry configured = Info("RemoteConfig configured and ready!");
  const LogEntry fetching = Info("Fetching data...");
  const LogEntry completed = Info("Fetch completed successfully!");
  const LogEntry fallback = Error("Fetch failed. Using cached or default values.");
  const LogEntry done = Info("Fetch operation completed.");
  // The outcome says how the task ended and picks the first line after "Fetching data...". The
  // status and reason say how the fetch itself went and pick the later ones. In the "failed" row
  // the reason is kError, yet the unknown-reason line is expected only when the task completed.
  struct Row {
    const char* name;
    ConfigTaskOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    Lines lines;
    bool remoteTaken;  // the fetched values are in force and stored
    bool stored;       // anything was written to the store
  };
  const Row rows[] = {
      {"canceled",
       ConfigTaskOutcome::kCanceled,
       LastFetchStatus::kFailure,
       FetchFailureReason::kOther,
       {configured, fetching, Info("Fetch canceled."), fallback, done},
       false,
       true},
      {"failed",
       ConfigTaskOutcome::kFailed,
       LastFetchStatus::kFailure,
       FetchFailureReason::kError,
       {configured, fetching, Info("Fetch encountered an error."), fallback, done},
       false,
       true},
      {"success",
       ConfigTaskOutcome::kCompleted,
       LastFetchStatus::kSuccess,
       FetchFailureReason::kOther,
       {configured, fetching, completed, done,
        Info("Remote data loaded and ready (last fetch time 02/29/2024 13:05:09).")},
       true,
       true},
      {"throttled",
       ConfigTaskOutcome::kCompleted,
       LastFetchStatus::kFailure,
       FetchFailureReason::kThrottled,
       {configured, fetching, completed, fallback,
        Info("Fetch throttled until 03/01/2024 08:00:00"), done},
       false,
       true},
      {"failure, error",
       ConfigTaskOutcome::kCompleted,
       LastFetchStatus::kFailure,
       FetchFailureReason::kError,
       {configured, fetching, completed, fallback, Info("Fetch failed for unknown reason"), done},
       false,
       true},
      {"failure, other",
       ConfigTaskOutcome::kCompleted,
       LastFetchStatus::kFailure,
       FetchFailureReason::kOther,
       {configured, fetching, completed, fallback, done},
       false,
       true},
      {"pending",
       ConfigTaskOutcome::kCompleted,
       LastFetchStatus::kPending,
       FetchFailureReason::kOther,
       {configured, fetching, completed, Info("Latest Fetch call still pending."), done},
       false,
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Rig rig;
    // Drops the previous row's lines and any logged while this rig was built, so the comparison
    // starts at InitializeRemoteConfig.
    log.Clear();
    rig.Remote(12, 3, 45, 6);
    rig.service.fetchOutcome = r.outcome;
    // Both times are set in every row, so a row that printed one where it should not would fail on
    // its lines.
    rig.service.info = {r.status, r.reason, kThrottleEnd, kFetchTime};
    rig.control->InitializeRemoteConfig();
    rig.Settle();
    EXPECT_EQ(log.Entries(), r.lines);
    EXPECT_EQ(rig.service.activations, r.remoteTaken ? 1 : 0);
    const std::vector<int32_t> inForce =
        r.remoteTaken ? std::vector<int32_t>{12, 3, 45, 6} : std::vector<int32_t>{90, 0, 30, 1};
    EXPECT_EQ(rig.Settings(), inForce);
    // A failure stores the defaults, while a pending fetch leaves the store untouched even though
    // the same defaults are in force.
    EXPECT_EQ(rig.Stored(), r.stored ? inForce : kNothingStored);
  }
}

TEST_F(RemoteConfigControlTest, RemoteValuesAreTruncatedTowardZero) {
  struct Row {
    double remote;
    int32_t inForce;
  };
  // The last two lie outside 32 bits (no real service gives them): the value in force stays.
  const Row rows[] = {
      {12.9, 12}, {-3.7, -3}, {-0.5, 0}, {2147483647.9, 2147483647}, {-2147483648.9, -2147483648LL},
      {4e9, 90},  {-1e12, 90}};
  // Truncation differs from rounding down below zero: -3.7 gives -3, not -4. 2147483647.9 is above
  // the 32-bit maximum but fits once its fraction is dropped, so it is taken, while 4e9 is not.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.remote);
    // All rows share one control. Without this reset the 4e9 row would find -2147483648 from the
    // row before instead of 90.
    control->CausingtInterstitialOn = 90;
    // The stored value must go too, since initializing loads it over the field just reset.
    prefs.DeleteKey(kKeys[0]);
    Remote(r.remote, 0, 30, 1);
    service.info.lastFetchStatus = LastFetchStatus::kSuccess;
    control->InitializeRemoteConfig();
    Settle();
    EXPECT_EQ(control->CausingtInterstitialOn, r.inForce);
    // The fallback -1 is no row's expected value, so a missing key cannot pass as a stored one.
    EXPECT_EQ(prefs.GetInt(kKeys[0], -1), r.inForce);
    service.values.clear();  // the next start begins from what was stored
  }
}

TEST_F(RemoteConfigControlTest, StoredValuesAreLoadedOnlyWhenTheFetchStartsAndHandedOverInOrder) {
  prefs.SetInt(kKeys[0], 120);
  prefs.SetInt(kKeys[2], 45);
  prefs.SetString(kKeys[3], "7");  // another type reads as missing
  // Frames alone must not load anything: the settings are still the defaults afterwards.
  Settle();
  EXPECT_EQ(Settings(), (std::vector<int32_t>{90, 0, 30, 1}));
  // Keeps the steps from finishing, so what is checked next comes from the initializing call
  // itself and not from a fetch.
  service.holdSteps = true;
  control->InitializeRemoteConfig();
  // Keys 0 and 2 replace 90 and 30. The missing key and the one holding the string "7" leave their
  // defaults, 0 and 1.
  EXPECT_EQ(Settings(), (std::vector<int32_t>{120, 0, 45, 1}));
  const ConfigDefaults handed{{kKeys[0], 120}, {kKeys[1], 0}, {kKeys[2], 45}, {kKeys[3], 1}};
  // Loading comes before the handover, so the service falls back on the stored 120 and 45, not on
  // the built-in numbers.
  EXPECT_EQ(service.defaults, handed);
}

TEST_F(RemoteConfigControlTest, ContinuationsFromAnotherThreadRunOnTheNextFrame) {
  // Fetch and activation now end only when the test calls EndFetch and EndActivate, which lets it
  // choose the thread.
  service.holdSteps = true;
  service.info.lastFetchStatus = LastFetchStatus::kSuccess;
  Remote(1, 2, 3, 4);
  control->InitializeRemoteConfig();
  // The defaults' continuation came back at once, yet runs only with the next frame.
  EXPECT_EQ(log.Entries(), Lines{});
  scene.Frame(1.0f / 60);
  EXPECT_EQ(log.Entries(),
            (Lines{Info("RemoteConfig configured and ready!"), Info("Fetching data...")}));

  std::thread worker([&] { service.EndFetch(); });
  // Joining before the log is read rules out a race and proves the fetch has ended, so the
  // unchanged two lines mean its continuation is waiting for a frame.
  worker.join();
  EXPECT_EQ(log.Entries().size(), 2u);  // nothing ran on the worker
  scene.Frame(1.0f / 60);
  EXPECT_EQ(log.Entries().back(), Info("Fetch operation completed."));
  std::thread activator([&] { service.EndActivate(); });
  activator.join();
  // Activation has ended on the other thread, but taking over and storing the values waits for the
  // next frame as well.
  EXPECT_EQ(Stored(), kNothingStored);
  scene.Frame(1.0f / 60);
  EXPECT_EQ(Stored(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(RemoteConfigControlTest, AContinuationForAControlThatHasGoneDoesNothing) {
  service.holdSteps = true;
  control->InitializeRemoteConfig();
  // Runs the defaults' continuation, so a fetch is under way when the control is destroyed.
  Settle();
  scene.Destroy(control->gameObject());
  scene.Frame(1.0f / 60);
  EXPECT_EQ(RemoteConfigControl::instance.get(), nullptr);
  log.Clear();
  // The service still holds the continuation of a control that no longer exists. Running it must
  // neither log nor store.
  service.EndFetch();
  Settle();
  EXPECT_EQ(log.Entries(), Lines{});
  EXPECT_FALSE(prefs.HasKey(kKeys[0]));
}

TEST_F(RemoteConfigControlTest, TheFirstControlIsTheInstanceAndOtherCallbacksFollowTheOwnOne) {
  EXPECT_EQ(RemoteConfigControl::instance.get(), control);
  // This control gets no store or service and is never initialized; it is there only to wake
  // second.
  auto& second = scene.CreateObject("Second").AddComponent<RemoteConfigControl>();
  EXPECT_EQ(RemoteConfigControl::instance.get(), control);
  scene.Destroy(second.gameObject());
  scene.Frame(0);
  // A control that goes may clear the instance only if it is the instance itself.
  EXPECT_EQ(RemoteConfigControl::instance.get(), control);

  int raised = 0;
  // Appended after the control's own callback, so the closing line must already be the newest in
  // the log when this one runs.
  control->OnFetchDone.push_back([&] {
    ++raised;
    EXPECT_EQ(Log::Recent().back(), Info("Fetch operation completed."));
  });
  service.fetchOutcome = ConfigTaskOutcome::kFailed;
  control->InitializeRemoteConfig();
  Settle();
  // The event is raised once, for a failed fetch too.
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace gh
