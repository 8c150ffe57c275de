// The game's small links to the outside: whether the player has agreed to rate the game (read at
// the end of every won battle), the store's review flow, the invitation text shared in the
// player's language, and the maker's page in the store.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/sequence.h"
#include "platform/services/review.h"
#include "platform/services/system_language.h"

namespace gh {

class PreferenceStore;
class ShareIntent;
class LinkOpener;

// The invitation in each language, before the store link is appended.
inline constexpr const char* kShareTextEnglish =
    "Enjoy it!! Gravelhorn\r\n\r\n\r\n\r\nLet's play together! \r\n\r\nDownload from Google Play "
    "for free.\r\n\r\n";
inline constexpr const char* kShareTextChinese =
    "好好享受！！Gravelhorn\r\n\r\n\r\n\r\n我们一起玩吧！ \r\n\r\n从 Google Play "
    "免费下载。\r\n\r\n";
inline constexpr const char* kShareTextJapanese =
    "楽しめ！！Gravelhorn\r\n\r\n\r\n\r\n一緒に遊ぼう！ \r\n\r\nGoogle Play "
    "から無料でダウンロードしてください。\r\n\r\n";
inline constexpr const char* kShareTextKorean =
    "즐기세요!! Gravelhorn\r\n\r\n\r\n\r\n같이 놀자! \r\n\r\nGoogle Play에서 무료로 "
    "다운로드하세요.\r\n\r\n";

// The text for a language: Korean, Japanese and Chinese (simplified, or unsaid) have their own;
// every other language, Chinese in the traditional script included, reads English.
const char* ShareTextFor(SystemLanguage language);

class RateController : public Behaviour {
 public:
  // Set by the scene before the controller wakes; a missing service leaves its operation out.
  PreferenceStore* prefs = nullptr;
  ReviewService* reviewClient = nullptr;
  ShareIntent* shareIntent = nullptr;
  LinkOpener* links = nullptr;
  const SystemLanguageSource* language = nullptr;
  std::string gameStoreUrl;      // ends every shared text
  std::string developerPageUrl;  // the maker's page, for more games

  // Set between the request and the end of the launch of a review flow.
  std::optional<ReviewInfo> reviewInfo;

  // True only when "user_rated" holds exactly 1; setting stores 1 or 0.
  bool user_rated() const;
  void set_user_rated(bool rated);

  void OpenReview();
  void ShareAndroidText();
  void btnMoreGames();

 private:
  Sequence RequestReviewFlow();
};

}  // namespace gh
