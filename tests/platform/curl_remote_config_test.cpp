// The desktop remote configuration against a real HTTP server on the loopback interface, with
// the game's control on top: a good document, a slow server, 429, 500 and garbage, each with
// the control's log lines and the values it stores; and the pieces the fetch is made of.
#include "platform/services/curl_remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "game/log_capture.h"
#include "game/managers/remote_config_control.h"
#include "game/remote_config_support.h"
#include "loopback_http_server.h"
#include "platform/services/curl_http.h"
#include "platform/services/remote_config_document.h"

namespace gh {
namespace {

using testing::Error;
using testing::HttpReply;
using testing::Info;
using testing::LoopbackHttpServer;
using Lines = std::vector<LogEntry>;

// Runs the desktop fetch from request to stored values against a loopback server, and compares the
// control's log lines and four settings with what each answer should lead to. Game joins the
// service and the control in one scene; the transfer goes on in real time while frames are
// stepped, and the control reports the outcome during those frames, so the tests wait by polling
// the log. The last tests take the document parser, the Retry-After reader and the URL resolver by
// themselves, from tables of inputs and results.
constexpr const char* kGoodDocument =
    R"({"CausingtInterstitialOn": 120, "CausingtInterstitialOffsetMin": 5.9,
        "CausingtInterstitialOffsetMax": -3.7, "CausingtInterstitialShowCount": 2})";

const LogEntry kConfigured = Info("RemoteConfig configured and ready!");
const LogEntry kFetching = Info("Fetching data...");
const LogEntry kCompleted = Info("Fetch completed successfully!");
const LogEntry kFallback = Error("Fetch failed. Using cached or default values.");
const LogEntry kDone = Info("Fetch operation completed.");

// The game's control on the desktop service, in a scene of its own.
struct Game {
  explicit Game(const std::string& url, double timeout = 5)
      : service(CurlRemoteConfigSettings{url, timeout}),
        control(&testing::AddRemoteConfigControl(scene, prefs, service)) {}
  // Frames until the fetch has been evaluated; false if that never came.
  bool PlayUntilFetched() {
    // The sleeps alone add up to at least 4000 * 2 ms = 8 s, longer than the default timeout of 5
    // s, so a fetch that times out is still seen to end.
    for (int i = 0; i < 4000; ++i) {
      scene.Frame(1.0f / 60);
      if (!Log::Recent().empty() && Log::Recent().back() == kDone) {
        // After a good fetch one more line follows kDone and the values are stored; stopping at
        // once could miss both.
        for (int k = 0; k < 3; ++k) scene.Frame(1.0f / 60);  // the activation's end, if any
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // The order is On, OffsetMin, OffsetMax, ShowCount. Fractions are cut toward zero: 5.9 is stored
  // as 5 and -3.7 as -3.
  std::vector<int32_t> Stored() const { return testing::StoredRemoteValues(prefs); }

  // The order of these members matters. They are destroyed from the bottom up, so the scene with
  // its control goes before the service and the store the control was given; the constructor
  // likewise needs the scene built before it adds the control.
  MemoryPreferenceStore prefs;
  CurlRemoteConfig service;
  Scene scene;
  RemoteConfigControl* control;
};

class CurlRemoteConfigTest : public ::testing::Test {
 protected:
  testing::LogCapture log;
  LoopbackHttpServer server;
};

TEST_F(CurlRemoteConfigTest, EachAnswerOfTheServerEndsTheFetchWithItsLinesAndValues) {
  struct Row {
    const char* path;
    HttpReply reply;
    Lines middle;  // between "Fetching data..." and the end
    std::vector<int32_t> stored;
    bool loaded = false;  // ends with "Remote data loaded and ready (...)."
  };
  // These are the values in force when no document is accepted, so a failed fetch must leave
  // exactly them.
  const std::vector<int32_t> defaults{90, 0, 30, 1};
  // A 500 or an unusable body still logs kCompleted before the fallback, because the task itself
  // ran to its end; the refused redirect ends as an error instead. The huge body is blanks
  // followed by an empty object, valid JSON that is turned down for its length.
  const Row rows[] = {
      {"/good", {200, "", kGoodDocument}, {kCompleted, kDone}, {120, 5, -3, 2}, true},
      // Members that are no number or do not fit 32 bits keep the value in force.
      {"/odd-members",
       {200, "",
        R"({"CausingtInterstitialOn": "sixty", "CausingtInterstitialOffsetMin": 1e12,
            "CausingtInterstitialOffsetMax": true, "CausingtInterstitialShowCount": 4})"},
       {kCompleted, kDone},
       {90, 0, 30, 4},
       true},
      {"/error",
       {500, "", "boom"},
       {kCompleted, kFallback, Info("Fetch failed for unknown reason"), kDone},
       defaults},
      {"/garbage",
       {200, "", "<html>not a document</html>"},
       {kCompleted, kFallback, Info("Fetch failed for unknown reason"), kDone},
       defaults},
      {"/array",
       {200, "", "[1, 2, 3]"},
       {kCompleted, kFallback, Info("Fetch failed for unknown reason"), kDone},
       defaults},
      {"/huge",
       {200, "", std::string(100 * 1024, ' ') + "{}"},
       {kCompleted, kFallback, Info("Fetch failed for unknown reason"), kDone},
       defaults},
      // A redirect may not lead the fetch to a local file.
      {"/to-file",
       {302, "Location: file:///etc/hostname\r\n", ""},
       {Info("Fetch encountered an error."), kFallback, kDone},
       defaults},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    server.Route(r.path, r.reply);
    log.Clear();
    Game game(server.Url(r.path));
    game.control->InitializeRemoteConfig();
    ASSERT_TRUE(game.PlayUntilFetched());
    Lines want{kConfigured, kFetching};
    want.insert(want.end(), r.middle.begin(), r.middle.end());
    Lines got = log.Entries();
    if (r.loaded) {
      ASSERT_EQ(got.size(), want.size() + 1);
      // The message goes on with a time that differs from run to run, so its beginning is compared
      // and the line is then dropped; the remaining lines must match exactly.
      EXPECT_EQ(got.back().message.rfind("Remote data loaded and ready (last fetch time ", 0), 0u)
          << got.back().message;
      got.pop_back();
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(game.Stored(), r.stored);
  }
}

TEST_F(CurlRemoteConfigTest, A429IsAThrottledFailureUntilRetryAfterAndIsNotAskedAgainMeanwhile) {
  server.Route("/busy", {429, "Retry-After: 120\r\n", "slow down"});
  Game game(server.Url("/busy"));
  const DateTime before = DateTime::Now();
  game.control->InitializeRemoteConfig();
  ASSERT_TRUE(game.PlayUntilFetched());
  const DateTime end = game.service.Info().throttledEndTime;
  // The end is counted from the answer's arrival, a little after the time noted before the
  // request; the 5 s of tolerance cover that gap.
  EXPECT_NEAR((end - before).TotalSeconds(), 120, 5);
  EXPECT_EQ(log.Entries(), (Lines{kConfigured, kFetching, kCompleted, kFallback,
                                  Info("Fetch throttled until " + end.ToString()), kDone}));
  EXPECT_EQ(game.Stored(), (std::vector<int32_t>{90, 0, 30, 1}));

  // An unchanged request count shows that the second fetch was answered from the remembered
  // throttle, without reaching the server.
  const int asked = server.requests();
  log.Clear();
  game.control->FetchDataAsync();
  ASSERT_TRUE(game.PlayUntilFetched());
  EXPECT_EQ(server.requests(), asked);
  // The control is not initialized again, so kConfigured is absent and the throttle line stands
  // fourth, after fetching, completed and fallback.
  EXPECT_EQ(log.Entries()[3], Info("Fetch throttled until " + end.ToString()));
}

TEST_F(CurlRemoteConfigTest, ASlowServerIsEndedByTheTimeoutWhileTheFramesGoOn) {
  server.Route("/slow", {200, "", kGoodDocument, /*held=*/true});
  Game game(server.Url("/slow"), /*timeout=*/1.0);
  game.control->InitializeRemoteConfig();
  // The server holds its answer: the frames run on, with the fetch still out.
  Scene& scene = game.scene;
  const int64_t frames = scene.time().frameCount;
  // These frames pass 2 s of game time but do not sleep, so they should take far less than the 1 s
  // of real time the timeout measures, and the fetch is still out afterwards.
  for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60);
  EXPECT_EQ(scene.time().frameCount - frames, 120);
  EXPECT_EQ(log.Entries(), (Lines{kConfigured, kFetching}));

  ASSERT_TRUE(game.PlayUntilFetched());
  EXPECT_EQ(log.Entries(),
            (Lines{kConfigured, kFetching, Info("Fetch encountered an error."), kFallback, kDone}));
  EXPECT_EQ(game.Stored(), (std::vector<int32_t>{90, 0, 30, 1}));
  server.Release();
}

TEST_F(CurlRemoteConfigTest, NoServerAtAllIsAFailedFetchAndAFileServesOffline) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gh-remote-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "with space");
  std::ofstream(dir / "with space" / "remote.json") << kGoodDocument;

  struct Row {
    std::string url;
    // The line after kConfigured and kFetching, which is the first that depends on the outcome.
    LogEntry third;
    std::vector<int32_t> stored;
  };
  // A port that was free a moment ago and has no listener now.
  const std::string closed = [] {
    // The server is destroyed when the lambda returns, which closes its port while the URL text
    // lives on.
    LoopbackHttpServer gone;
    return gone.Url("/config");
  }();
  const Row rows[] = {
      {closed, Info("Fetch encountered an error."), {90, 0, 30, 1}},
      {ResolveRemoteConfigUrl("missing.json", dir.string()),
       Info("Fetch encountered an error."),
       {90, 0, 30, 1}},
      {ResolveRemoteConfigUrl("with space/remote.json", dir.string()), kCompleted, {120, 5, -3, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.url);
    log.Clear();
    Game game(r.url);
    game.control->InitializeRemoteConfig();
    ASSERT_TRUE(game.PlayUntilFetched());
    ASSERT_GE(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[2], r.third);
    EXPECT_EQ(game.Stored(), r.stored);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(CurlRemoteConfigTest, GoingAwayDuringAFetchStopsItAndCancelsItsContinuation) {
  server.Route("/held", {200, "", kGoodDocument, /*held=*/true});
  // Atomic because the continuation may run on another thread, and declared outside the block so
  // that it outlives the service. The starting -1 shows that no outcome has arrived.
  std::atomic<int> outcome{-1};
  {
    // With a timeout of 60 s the transfer cannot end by itself during the test; leaving the block
    // has to stop it.
    CurlRemoteConfig service(CurlRemoteConfigSettings{server.Url("/held"), 60});
    service.FetchAsync(0, [&](ConfigTaskOutcome o) { outcome = int(o); });
    while (server.requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }  // the held answer never came; the transfer was stopped, not waited for
  EXPECT_EQ(outcome, int(ConfigTaskOutcome::kCanceled));
  server.Release();
}

TEST(RemoteConfigDocument, KeepsTheNumbersThatFitAndRefusesWhatIsNoObject) {
  using Values = std::map<std::string, double>;
  struct Row {
    const char* text;
    std::optional<Values> values;
  };
  // An object without usable numbers gives an empty map, while text that is no complete object
  // gives no value at all. The limits apply after the fraction is cut: 2147483647.9 becomes
  // 2147483647 and fits, 2147483648 does not. The parser itself keeps the fraction.
  const Row rows[] = {
      {R"({"a": 1, "b": -2.5})", Values{{"a", 1}, {"b", -2.5}}},
      {R"({"a": "1", "b": null, "c": [1], "d": {"x": 1}, "e": false})", Values{}},
      {R"({"max": 2147483647.9, "min": -2147483648.9, "over": 2147483648, "under": -2147483649})",
       Values{{"max", 2147483647.9}, {"min", -2147483648.9}}},
      {"{}", Values{}},
      {"[]", std::nullopt},
      {"42", std::nullopt},
      {"", std::nullopt},
      {R"({"a": 1)", std::nullopt},
      {"<html></html>", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(ParseConfigDocument(r.text), r.values) << r.text;
}

TEST(RetryAfter, ReadsSecondsOrAnHttpDate) {
  // The current time is passed in, so dates give fixed results: 07:28:00 is 60 s ahead of it. A
  // date in the past counts as 0, not as a negative wait, whereas a negative number of seconds is
  // refused.
  const long long now = 1445412420;  // Wed, 21 Oct 2015 07:27:00 GMT
  struct Row {
    const char* value;
    std::optional<double> seconds;
  };
  const Row rows[] = {
      {"120", 120},
      {"0", 0},
      {"Wed, 21 Oct 2015 07:28:00 GMT", 60},
      {"Wed, 21 Oct 2015 07:00:00 GMT", 0},  // already over
      {"soon", std::nullopt},
      {"-5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(RetryAfterSeconds(r.value, now), r.seconds) << r.value;
}

TEST(RemoteConfigUrl, APathIsLookedUpBesideTheDataFile) {
  struct Row {
    const char* url;
    const char* base;
    const char* resolved;
  };
  // A relative path is joined to the folder, with ".." folded away, and escaped: a bare # would
  // start a URL fragment and cut the file name short. Addresses that already carry a scheme come
  // back unchanged.
  const Row rows[] = {
      {"remote_config.json", "/opt/game/data", "file:///opt/game/data/remote_config.json"},
      {"../cfg/r.json", "/opt/game/data", "file:///opt/game/cfg/r.json"},
      {"my config#1.json", "/srv", "file:///srv/my%20config%231.json"},
      {"https://cfg.example/r.json", "/srv", "https://cfg.example/r.json"},
      {"http://127.0.0.1:8080/r", "/srv", "http://127.0.0.1:8080/r"},
      {"file:///etc/r.json", "/srv", "file:///etc/r.json"},
  };
  for (const Row& r : rows) EXPECT_EQ(ResolveRemoteConfigUrl(r.url, r.base), r.resolved);
}

}  // namespace
}  // namespace gh
