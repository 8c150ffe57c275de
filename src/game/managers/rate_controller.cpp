#include "game/managers/rate_controller.h"

#include "engine/log.h"
#include "engine/preference_store.h"
#include "platform/services/link_opener.h"
#include "platform/services/share_intent.h"

namespace gh {

namespace {
constexpr const char* kUserRatedKey = "user_rated";
}  // namespace

const char* ShareTextFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Korean:
      return kShareTextKorean;
    case SystemLanguage::Japanese:
      return kShareTextJapanese;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return kShareTextChinese;
    default:
      return kShareTextEnglish;
  }
}

bool RateController::user_rated() const {
  return prefs && prefs->GetInt(kUserRatedKey, 0) == 1;
}

void RateController::set_user_rated(bool rated) {
  // Left for the store to make durable in its own time.
  if (prefs) prefs->SetInt(kUserRatedKey, rated ? 1 : 0);
}

void RateController::OpenReview() {
  // Before the request: the popup does not come back even if the review shows nothing.
  set_user_rated(true);
  StartSequence(RequestReviewFlow());
}

Sequence RateController::RequestReviewFlow() {
  if (!reviewClient) co_return;
  auto request = reviewClient->RequestReviewFlow();
  // The awaitables are named: GCC 12 destroys a temporary awaited in a coroutine twice.
  WaitUntil requested{[request] { return request->isDone; }};
  co_await requested;
  if (request->error != ReviewErrorCode::NoError) {
    Log::Error(std::string("Error requesting review flow: ") + ReviewErrorName(request->error));
    co_return;
  }
  reviewInfo = request->result;
  auto launch = reviewClient->LaunchReviewFlow(*reviewInfo);
  WaitUntil launched{[launch] { return launch->isDone; }};
  co_await launched;
  reviewInfo.reset();
  if (launch->error != ReviewErrorCode::NoError)
    Log::Error(std::string("Error launching review flow: ") + ReviewErrorName(launch->error));
  else
    Log::Info("Review flow launched successfully.");
}

void RateController::ShareAndroidText() {
  const SystemLanguage lang = language ? language->Current() : SystemLanguage::English;
  if (!shareIntent) return;
  // Sent straight to the system's share target, with an empty subject and title.
  shareIntent->SendText({"", "", std::string(ShareTextFor(lang)) + gameStoreUrl});
}

void RateController::btnMoreGames() {
  if (links) links->OpenURL(developerPageUrl);
}

}  // namespace gh
