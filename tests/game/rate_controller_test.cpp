// The rating controller on fake services: the stored flag, the review flow with its waits, log
// lines and error names, the invitation texts byte for byte, and the maker's page; and the
// desktop forms of the review and of sharing.
#include "game/managers/rate_controller.h"

#include <gtest/gtest.h>

#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "log_capture.h"
#include "platform/services/clipboard_share_intent.h"
#include "platform/services/desktop_review.h"
#include "platform/services/link_opener.h"
#include "platform/services/share_intent.h"

namespace gh {
namespace {

using testing::Error;
using testing::Info;
using Lines = std::vector<LogEntry>;

// Runs the rating controller in a bare scene with each service replaced by a fake that records
// what it was asked to do. Opening the review stores the rated flag, requests a review handle,
// launches the review with it and logs the result, waiting for each step across frames. Sharing
// picks a text by the system language and adds the store address, and both addresses are set on
// the controller by the fixture. The last two tests use the desktop review and clipboard sharing
// directly, without the controller.
constexpr const char* kStore = "https://store.example/gravelhorn";
constexpr const char* kMaker = "https://store.example/maker";

// The texts as UTF-8 bytes, written apart from the game's own literals.
const std::string kEnglishBytes =
    "Enjoy it!! Gravelhorn\r\n\r\n\r\n\r\nLet's play together! \r\n\r\nDownload from Google Play "
    "for free.\r\n\r\n";
// A hex escape in a C++ literal runs on for as long as hex digits follow, so plain text starts in
// a literal of its own. Neighbouring literals are joined when compiled.
const std::string kChineseBytes =
    "\xe5\xa5\xbd\xe5\xa5\xbd\xe4\xba\xab\xe5\x8f\x97\xef\xbc\x81\xef\xbc\x81"
    "Gravelhorn\r\n\r\n\r\n\r\n"
    "\xe6\x88\x91\xe4\xbb\xac\xe4\xb8\x80\xe8\xb5\xb7\xe7\x8e\xa9\xe5\x90\xa7\xef\xbc\x81"
    " \r\n\r\n"
    "\xe4\xbb\x8e"
    " Google Play "
    "\xe5\x85\x8d\xe8\xb4\xb9\xe4\xb8\x8b\xe8\xbd\xbd\xe3\x80\x82"
    "\r\n\r\n";
// Some pieces end in the middle of a character. This does no harm, because the bytes are joined
// before anything reads them as UTF-8.
const std::string kJapaneseBytes =
    "\xe6\xa5\xbd\xe3\x81\x97\xe3\x82\x81\xef\xbc\x81\xef\xbc\x81"
    "Gravelhorn\r\n\r\n\r\n\r\n"
    "\xe4\xb8\x80\xe7\xb7\x92\xe3\x81\xab\xe9\x81\x8a\xe3\x81\xbc\xe3\x81\x86\xef\xbc\x81"
    " \r\n\r\nGoogle Play "
    "\xe3\x81\x8b\xe3\x82\x89\xe7\x84\xa1\xe6\x96\x99\xe3\x81\xa7\xe3\x83\x80\xe3\x82\xa6\xe3\x83"
    "\xb3\xe3\x83\xad\xe3\x83\xbc\xe3\x83\x89\xe3\x81\x97\xe3\x81\xa6\xe3\x81\x8f\xe3\x81\xa0\xe3"
    "\x81\x95\xe3\x81\x84\xe3\x80\x82"
    "\r\n\r\n";
const std::string kKoreanBytes =
    "\xec\xa6\x90\xea\xb8\xb0\xec\x84\xb8\xec\x9a\x94"
    "!! Gravelhorn\r\n\r\n\r\n\r\n"
    "\xea\xb0\x99\xec\x9d\xb4"
    " "
    "\xeb\x86\x80\xec\x9e\x90"
    "! \r\n\r\nGoogle Play"
    "\xec\x97\x90\xec\x84\x9c"
    " "
    "\xeb\xac\xb4\xeb\xa3\x8c\xeb\xa1\x9c"
    " "
    "\xeb\x8b\xa4\xec\x9a\xb4\xeb\xa1\x9c\xeb\x93\x9c\xed\x95\x98\xec\x84\xb8\xec\x9a\x94"
    ".\r\n\r\n";

// The controller belongs to the scene and holds plain pointers to the fakes. The fakes are
// declared before the scene and so are destroyed after it, which keeps those pointers valid for
// the controller's whole life; a new fake belongs above the scene too.
class RateControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rate = &scene.CreateObject("Rate").AddComponent<RateController>();
    rate->prefs = &prefs;
    rate->reviewClient = &review;
    rate->shareIntent = &share;
    rate->links = &links;
    rate->language = &language;
    rate->gameStoreUrl = kStore;
    rate->developerPageUrl = kMaker;
  }
  // One step of the scene, which lets a waiting review flow look at its current step again.
  void Frame() { scene.Frame(1.0f / 60); }

  testing::LogCapture log;
  MemoryPreferenceStore prefs;
  FakeReviewService review;
  RecordingShareIntent share;
  RecordingLinkOpener links;
  FixedSystemLanguage language;
  Scene scene;
  RateController* rate = nullptr;
};

TEST_F(RateControllerTest, OnlyAStoredOneMeansRated) {
  struct Row {
    const char* name;
    std::function<void(PreferenceStore&)> store;
    bool rated;
  };
  // Only the integer 1 counts. Other integers, negative ones and the text "1" all read as not
  // rated.
  const Row rows[] = {
      {"missing", [](PreferenceStore&) {}, false},
      {"0", [](PreferenceStore& p) { p.SetInt("user_rated", 0); }, false},
      {"1", [](PreferenceStore& p) { p.SetInt("user_rated", 1); }, true},
      {"2", [](PreferenceStore& p) { p.SetInt("user_rated", 2); }, false},
      {"-1", [](PreferenceStore& p) { p.SetInt("user_rated", -1); }, false},
      {"text 1", [](PreferenceStore& p) { p.SetString("user_rated", "1"); }, false},
  };
  for (const Row& r : rows) {
    // Removes the last row's value, so that the "missing" case holds and no value of another type
    // is left behind.
    prefs.DeleteKey("user_rated");
    r.store(prefs);
    EXPECT_EQ(rate->user_rated(), r.rated) << r.name;
  }
  rate->set_user_rated(true);
  EXPECT_EQ(prefs.GetInt("user_rated", -1), 1);
  rate->set_user_rated(false);
  // The default of -1 shows that false is stored as 0 and that the key is not simply removed.
  EXPECT_EQ(prefs.GetInt("user_rated", -1), 0);
}

TEST_F(RateControllerTest, TheReviewFlowLogsHowItEndedAndTheFlagIsSetWhatever) {
  struct Row {
    ReviewErrorCode requestError, launchError;
    int launches;
    Lines lines;
  };
  // A failed request ends the flow with no launch, so launches is 0 there. A failed launch was
  // still attempted and counts as 1.
  const Row rows[] = {
      {ReviewErrorCode::NoError,
       ReviewErrorCode::NoError,
       1,
       {Info("Review flow launched successfully.")}},
      {ReviewErrorCode::StorePageNotConfigured,
       ReviewErrorCode::NoError,
       0,
       {Error("Error requesting review flow: StorePageNotConfigured")}},
      {ReviewErrorCode::NoError,
       ReviewErrorCode::StorePageNotOpened,
       1,
       {Error("Error launching review flow: StorePageNotOpened")}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lines.front().message);
    prefs.DeleteKey("user_rated");
    // Assigning a new value clears the counters but keeps the object's address, so the pointer set
    // in SetUp still holds.
    review = FakeReviewService{};
    review.requestError = r.requestError;
    review.launchError = r.launchError;
    log.Clear();
    rate->OpenReview();
    // The fake's steps are finished at once here, so a single frame is enough for the flow to
    // reach its end.
    Frame();
    EXPECT_EQ(prefs.GetInt("user_rated", -1), 1);
    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(review.launches, r.launches);
    EXPECT_EQ(log.Entries(), r.lines);
    // The handle is let go on each of the three paths, failures included.
    EXPECT_FALSE(rate->reviewInfo);
  }
}

TEST_F(RateControllerTest, TheFlagIsStoredBeforeTheReviewIsRequested) {
  // Notes the stored flag at the moment of the request and then behaves like the ordinary fake.
  struct Watching : FakeReviewService {
    std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow() override {
      storedAtRequest = prefs->GetInt("user_rated", -1);
      return FakeReviewService::RequestReviewFlow();
    }
    const PreferenceStore* prefs = nullptr;
    // Three outcomes can be told apart: -2 means no request came, -1 that it came before the flag
    // was stored, and 1 that the flag was there already.
    int storedAtRequest = -2;
  } watching;
  watching.prefs = &prefs;
  rate->reviewClient = &watching;
  rate->OpenReview();
  EXPECT_EQ(watching.storedAtRequest, 1);
}

TEST_F(RateControllerTest, TheReviewFlowWaitsForEachStepAndHoldsTheHandleBetween) {
  // Steps now stay unfinished until the test sets isDone, which makes each wait visible.
  review.holdSteps = true;
  rate->OpenReview();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(review.launches, 0);
  EXPECT_FALSE(rate->reviewInfo);

  // The launch follows in the next frame and receives the handle from the request. The controller
  // keeps that handle until the launch is done as well.
  review.request->isDone = true;
  Frame();
  EXPECT_EQ(review.launches, 1);
  EXPECT_EQ(review.launchedWith, "store://review");
  ASSERT_TRUE(rate->reviewInfo);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(rate->reviewInfo);
  // Nothing is logged while the launch is pending; the success line belongs to its end.
  EXPECT_EQ(log.Entries(), Lines{});

  review.launch->isDone = true;
  Frame();
  EXPECT_FALSE(rate->reviewInfo);
  EXPECT_EQ(log.Entries(), Lines{Info("Review flow launched successfully.")});
}

TEST_F(RateControllerTest, TheInvitationIsChosenByLanguageAndEndsWithTheStoreLink) {
  struct Row {
    SystemLanguage language;
    const std::string& text;
  };
  // Chinese and ChineseSimplified share one text, while ChineseTraditional gets the English one,
  // as does a language without its own text.
  const Row rows[] = {
      {SystemLanguage::English, kEnglishBytes},
      {SystemLanguage::Korean, kKoreanBytes},
      {SystemLanguage::Japanese, kJapaneseBytes},
      {SystemLanguage::Chinese, kChineseBytes},
      {SystemLanguage::ChineseSimplified, kChineseBytes},
      {SystemLanguage::ChineseTraditional, kEnglishBytes},
      {SystemLanguage::Other, kEnglishBytes},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.language));
    share.sent.clear();
    language.language = r.language;
    rate->ShareAndroidText();
    ASSERT_EQ(share.sent.size(), 1u);
    EXPECT_EQ(share.sent[0].subject, "");
    EXPECT_EQ(share.sent[0].title, "");
    // The address follows the text with nothing in between, since each text already ends in an
    // empty line.
    EXPECT_EQ(share.sent[0].text, r.text + kStore);
  }
}

TEST_F(RateControllerTest, MoreGamesOpensTheMakersPage) {
  rate->btnMoreGames();
  EXPECT_EQ(links.opened, std::vector<std::string>{kMaker});
}

TEST(DesktopReview, OpensTheConfiguredStorePageAndNamesWhatWentWrong) {
  struct Row {
    const char* page;
    bool linkOpens;
    ReviewErrorCode request, launch;
    std::vector<std::string> opened;
  };
  // A link that does not open is still recorded as tried, so the second row lists the page. With
  // no page configured nothing is opened.
  const Row rows[] = {
      {kStore, true, ReviewErrorCode::NoError, ReviewErrorCode::NoError, {kStore}},
      {kStore, false, ReviewErrorCode::NoError, ReviewErrorCode::StorePageNotOpened, {kStore}},
      {"", true, ReviewErrorCode::StorePageNotConfigured, ReviewErrorCode::InvalidReviewInfo, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page);
    RecordingLinkOpener links;
    links.opens = r.linkOpens;
    DesktopReview review(r.page, links);
    auto request = review.RequestReviewFlow();
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->error, r.request);
    // The launch is called even after a failed request, with whatever result that left, to check
    // that such a result is turned down with InvalidReviewInfo.
    auto launch = review.LaunchReviewFlow(request->result);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, r.launch);
    EXPECT_EQ(links.opened, r.opened);
  }
}

TEST(ClipboardShareIntent, PutsTheTextOnTheClipboardAndSaysSoOnlyWhenItWorked) {
  // The error pointer may be null, so the message is written only when the caller asked for one.
  struct RefusingClipboard : Clipboard {
    bool SetText(const std::string&, std::string* error) override {
      if (error) *error = "no clipboard here";
      return false;
    }
  };
  testing::LogCapture log;
  MemoryClipboard good;
  RefusingClipboard bad;
  // The list's type is spelled out because the two addresses have different types, and a plain
  // braced list could not be deduced.
  for (Clipboard* clipboard : std::initializer_list<Clipboard*>{&good, &bad}) {
    ClipboardShareIntent intent(*clipboard);
    int told = 0;
    intent.SetOnShared([&] { ++told; });
    intent.SendText({"", "", kKoreanBytes});
    EXPECT_EQ(told, clipboard == &good ? 1 : 0);
  }
  EXPECT_EQ(good.text, kKoreanBytes);
  // Exactly one line for both rounds: the refusal is logged with the clipboard's own reason, and
  // the successful copy logs nothing.
  EXPECT_EQ(log.Entries(),
            Lines{Info("Could not copy the shared text to the clipboard: no clipboard here")});
}

}  // namespace
}  // namespace gh
