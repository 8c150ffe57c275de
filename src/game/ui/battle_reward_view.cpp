/*
 * Fills the screen that ends a battle and pays the battle's coins into the wallet. InitView arms
 * rewardPending_; Close and GetX2Reward both go through TakeReward, which disarms it, so whichever
 * comes first hides the screen, adds the coins and sends the game home, while the other does
 * nothing. WatchAds reaches GetX2Reward through the callback of the rewarded ad.
 */
#include "game/ui/battle_reward_view.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/managers/ads.h"
#include "game/managers/audio_manager.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"

namespace gh {

namespace {

Vec2 CenterOf(const Ref<Button>& button) {
  const Button* b = button.get();
  const RectTransform* rect = b ? b->gameObject().GetComponent<RectTransform>() : nullptr;
  return rect ? rect->worldCenter() : Vec2{};
}

}  // namespace

void BattleRewardView::InitView() {
  const GameManager* gm = current::Game();
  // Without a game manager the texts stay as they were and the reward is not armed here.
  if (!gm) return;
  rewardPending_ = true;
  if (Text* t = rewardTxt.get()) t->text = Common::ConvertPrice(gm->dataManager->coinInGame);
  const bool won = gm->currentGameState == GameManager::GAME_STATE::WIN;
  if (Text* title = titleTxt.get()) title->text = won ? wonTitle : lostTitle;
  if (Image* band = titleBand.get()) band->color = won ? wonColor : lostColor;
}

// The screen keeps taking taps while it fades out: a second tap, or the doubled reward arriving
// after Close, finds the reward already taken.
bool BattleRewardView::TakeReward() {
  if (!rewardPending_) return false;
  rewardPending_ = false;
  return true;
}

void BattleRewardView::Close() {
  if (!TakeReward()) return;
  GetNormalReward();
  BackToHome();
}

void BattleRewardView::GetNormalReward() {
  HideView();
  if (DataManager* dm = current::Data()) dm->AddMoreCoin(dm->coinInGame);
}

void BattleRewardView::BackToHome() {
  if (GameManager* gm = current::Game()) gm->BackToHome();
}

void BattleRewardView::WatchAds() {
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
  // The callback can arrive after the screen is destroyed; the reference then reads empty and
  // nothing is paid.
  Ref<BattleRewardView> self(this);
  Ads::ShowRewarded([self] {
    if (self) self->GetX2Reward();
  });
}

void BattleRewardView::GetX2Reward() {
  if (!TakeReward()) return;
  HideView();
  // The doubled amount replaces the plain payout and is not added on top of it: 120 coins from the
  // battle add 240 here.
  if (DataManager* dm = current::Data()) dm->AddMoreCoin(2 * dm->coinInGame);
  BackToHome();
}

void BattleRewardView::EarnRW() {
  GetX2Reward();
}

Vec2 BattleRewardView::CloseButtonCenter() const {
  return CenterOf(closeBtn);
}

Vec2 BattleRewardView::WatchAdsButtonCenter() const {
  return CenterOf(watchAdsBtn);
}

}  // namespace gh
