/*
 * Plays the game by tapping its interface and advancing the scene in frames of fixed length.
 * PlayBattle is the main path: it waits for the Battle button, spends at home, starts the fight,
 * then alternates taps and frames until the battle state ends, and takes the reward. A tap is
 * handed to the scene's input and takes effect in a later Step, so the order of taps and steps
 * matters. Waits on screens go through RunUntil, which leaves its message in failure_; where a
 * helper's result does not tell a failure from a missing ad, callers look at failure_ instead.
 */
#include "app/battle_bot.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/controllers/tower_controller.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/home_screens.h"
#include "game/ui/local_ad_overlay.h"
#include "game/ui/no_ads_overlay.h"
#include "game/ui/rating_popup.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/unit_game_view.h"
#include "game/ui/views.h"
#include "platform/services/local_ad_network.h"

namespace gh {

namespace {
// A battle that has not ended after this much play is a broken data file, not a long battle.
constexpr double kBattleTimeLimit = 3600;
constexpr double kReadingPause = 1.0;
// Beyond the ad's own length: time for it to appear and for its close to be taken.
constexpr double kAdSlack = 10;

// The player's base's share of its hit points now; 1 while no base stands.
double OurBaseHpShare(const PoolManager& pool) {
  for (const Ref<TowerController>& ref : pool.towerList) {
    const TowerController* tower = ref.get();
    if (tower && tower->currentTowerType == TowerController::TOWER_TYPE::WARRIOR && tower->Hp > 0)
      return tower->currentHp / tower->Hp;
  }
  // With the base gone there is no share to read; since PlayBattle keeps the minimum, this 1
  // cannot raise a lower share seen earlier.
  return 1;
}
}  // namespace

// Any policy name other than "tutorial" plays as steady. `fps` must be above zero, as the frame
// length is its inverse.
BattleBot::BattleBot(Scene& scene, const GameSceneRefs& refs, std::string policy, int fps)
    : scene_(scene), refs_(refs), steady_(policy != "tutorial"), frame_(1.0f / float(fps)) {}

void BattleBot::Step() {
  scene_.Frame(frame_);
  simSeconds_ += frame_;
  PoolManager& pool = *refs_.poolManager;
  figures_.maxAliveUnits =
      std::max(figures_.maxAliveUnits, pool.warriorList.size() + pool.enemyList.size());
  // battleStart_ is -1 outside a battle, so a start at 0 simulated seconds still counts as
  // running.
  if (battleStart_ >= 0 && onBattleFrame) onBattleFrame(simSeconds_ - battleStart_);
}

void BattleBot::Run(double seconds) {
  for (double t = 0; t < seconds && !timeUp(); t += frame_) Step();
}

bool BattleBot::timeUp() const {
  // The small tolerance keeps rounding in the summed frame times from costing one more frame at
  // the limit.
  return timeLimit_ > 0 && scene_.time().unscaledTime >= timeLimit_ - 1e-9;
}

void BattleBot::Tap(Vec2 point) {
  scene_.input().Tap(point);
}

// `done` is tested before the first frame and ahead of both limits, so a condition that already
// holds costs no frame, and one met by the last frame still counts. With frames of 0.25 s and a
// limit of 1, five frames run (t = 0 to 1) before t = 1.25 gives up.
bool BattleBot::RunFor(const std::function<bool()>& done, double limit) {
  for (double t = 0; !done(); t += frame_) {
    if (timeUp()) return false;
    if (t > limit) return false;
    Step();
  }
  return true;
}

bool BattleBot::RunUntil(const std::function<bool()>& done, double limit, const char* what) {
  if (RunFor(done, limit)) return true;
  failure_ = what;
  return false;
}

// A button a tap would press now: shown, interactable, and its screen taking input.
bool BattleBot::Usable(const Button* button) const {
  if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
    return false;
  CanvasGroup::Combined groups = CanvasGroup::Of(button->transform());
  return groups.interactable && groups.blocksRaycasts && groups.alpha > 0;
}

void BattleBot::SendUnits() {
  BattleView& view = *refs_.uiManager->battleView;
  const DataManager& dm = *refs_.dataManager;
  const StageConfig& age = dm.stageConfig[size_t(dm.playerStage)];
  // Slots are tried from the last down to the first, and the first affordable one is tapped, at
  // most one per call. With food 10 and prices 3, 8 and 25, slot 2 is passed over and slot 1 is
  // sent. The tutorial policy starts and ends at slot 0.
  int last = steady_ ? int(view.unitGameViewArr.size()) - 1 : 0;
  for (int slot = last; slot >= 0; --slot) {
    UnitGameView* unit = view.unitGameViewArr[size_t(slot)].get();
    if (!unit || !unit->gameObject().activeInHierarchy()) continue;
    if (size_t(slot) >= age.unitData.size() || dm.food < age.unitData[size_t(slot)].foodGenerator)
      continue;
    Tap(unit->ButtonCenter());
    return;
  }
}

void BattleBot::ClaimMission() {
  Button* claim = refs_.uiManager->dailyTaskView->claimBtn.get();
  if (!steady_ || !Usable(claim)) return;
  Tap(ui::TapPoint(*claim));
  ++figures_.missionsClaimed;
}

void BattleBot::CloseRatingPopup() {
  GameObject* popup = refs_.uiManager->ratingPopup.get();
  if (!popup || !popup->activeInHierarchy()) return;
  if (RatingPopup* controls = popup->GetComponent<RatingPopup>())
    if (Button* close = controls->closeBtn.get()) {
      Tap(ui::TapPoint(*close));
      // The frame lets the close be taken before the caller taps anything else.
      Step();
    }
}

void BattleBot::TakeBonusFood() {
  Button* bonus = refs_.uiManager->battleView->foodRewardBtn.get();
  if (!steady_ || bonusTried_ || !Usable(bonus)) return;
  // Set before the ad is asked for, so a try that ends in the no-ad notice also uses up this
  // battle's attempt.
  bonusTried_ = true;
  Tap(ui::TapPoint(*bonus));
  WatchAdAfterTap();
}

bool BattleBot::WatchAdAfterTap() {
  GameObject* noAds = refs_.uiManager->NoAdsAvailableUI.get();
  LocalAdOverlay* overlay = refs_.adOverlay;
  LocalAdNetwork* network = overlay ? overlay->network : nullptr;
  auto adShown = [&] { return network && network->shownAd().has_value(); };
  auto noticeShown = [&] { return noAds && noAds->activeSelf(); };
  Step();  // the tap is taken in this frame
  if (!RunUntil([&] { return adShown() || noticeShown(); }, kScreenTimeLimit,
                "a rewarded-ad button showed neither an ad nor the no-ad notice"))
    return false;
  // No frame has run since the wait ended, so without an ad the notice must be showing, which also
  // means noAds is not null here.
  if (!adShown()) {
    if (Button* ok = NoAdsOkButton(*noAds)) Tap(ui::TapPoint(*ok));
    Step();
    return false;
  }
  const double limit = network->settings().adSeconds + kAdSlack;
  // An ad that disappears by itself ends the wait too, and testing adShown() first keeps
  // rewardEarned() from being read on an empty value.
  if (!RunUntil([&] { return !adShown() || network->shownAd()->rewardEarned(); }, limit,
                "a rewarded ad never finished"))
    return false;
  if (adShown() && overlay->closeBtn) Tap(ui::TapPoint(*overlay->closeBtn));
  Step();
  return true;
}

// The reward screen: the x2 ad for a steady player, Collect otherwise or when no ad came.
bool BattleBot::TakeReward() {
  GameManager& gm = *refs_.gameManager;
  BattleRewardView& reward = *refs_.uiManager->battleRewardView;
  using State = GameManager::GAME_STATE;
  auto home = [&] { return gm.currentGameState == State::HOME; };
  if (steady_ && Usable(reward.watchAdsBtn.get())) {
    Tap(reward.WatchAdsButtonCenter());
    WatchAdAfterTap();
    // WatchAdAfterTap also returns false when there was merely no ad, which is no reason to stop;
    // failure_ tells the two apart.
    if (!failure_.empty()) return false;
    RunFor(home, 1.0);  // the reward pays and goes home with the ad's next notifications
  }
  // Still on the reward screen after the no-ad notice, or when the ad did not lead home within a
  // second: Close is the way out.
  if (!home()) {
    Tap(reward.CloseButtonCenter());
    if (!RunUntil(home, kScreenTimeLimit, "the reward screen's Close did not go home"))
      return false;
  }
  return true;
}

void BattleBot::CountStreaks(bool won, bool baseUnharmed) {
  lossStreak_ = won ? 0 : lossStreak_ + 1;
  figures_.longestLossStreak = std::max(figures_.longestLossStreak, lossStreak_);
  // A loss or a damaged base ends the run: two unharmed wins and then a win with damage give 1, 2,
  // 0, while the longest for that age stays 2.
  easyWinStreak_ = won && baseUnharmed ? easyWinStreak_ + 1 : 0;
  const auto age = size_t(std::max(0, refs_.dataManager->playerStage));
  if (figures_.longestEasyWinStreak.size() <= age) figures_.longestEasyWinStreak.resize(age + 1);
  int64_t& longest = figures_.longestEasyWinStreak[age];
  longest = std::max<int64_t>(longest, easyWinStreak_);
}

// Called after every change of age: the first time an age is reached is kept.
void BattleBot::NoteAge() {
  const auto age = size_t(std::max(0, refs_.dataManager->playerStage));
  // Entry P can be added only when entries 0 to P-1 exist, so returning to an age already listed
  // changes nothing. With two entries, reaching age 2 appends the current battle count as the
  // third.
  if (figures_.ageReachedAt.size() == age) figures_.ageReachedAt.push_back(figures_.battles);
  // Easy wins are recorded per age, so a run must not carry over into the next one.
  easyWinStreak_ = 0;
}

bool BattleBot::PlayBattle() {
  GameManager& gm = *refs_.gameManager;
  UIManager& ui = *refs_.uiManager;
  using State = GameManager::GAME_STATE;

  Button* battle = BattleButtonOf(*ui.homeView);
  if (!RunUntil([&] { return Usable(battle); }, kScreenTimeLimit, "the Battle button never came"))
    return false;
  CloseRatingPopup();
  if (!PlayAtHome()) return false;
  if (!RunUntil([&] { return Usable(battle); }, kScreenTimeLimit,
                "the Battle button did not come back after the tabs"))
    return false;
  ClaimMission();
  // Gives the claim its own frame before Battle is tapped.
  Step();
  Tap(ui::TapPoint(*battle));
  if (!RunUntil([&] { return gm.currentGameState == State::IN_BATTLE; }, kScreenTimeLimit,
                "the Battle button started no battle"))
    return false;

  // From here until the reset to -1 at the end, Step reports to onBattleFrame, the reward screen's
  // frames included.
  battleStart_ = simSeconds_;
  bonusTried_ = false;
  baseHpLeft_ = 1;
  const double start = simSeconds_;
  while (gm.currentGameState == State::IN_BATTLE) {
    if (timeUp()) return false;
    if (simSeconds_ - start > kBattleTimeLimit) {
      failure_ = "a battle did not end within an hour of play";
      return false;
    }
    SendUnits();
    ClaimMission();
    Step();
    // The lowest share is kept, so damage that is later healed still counts: 0.8 followed by 1
    // stays 0.8, and the win is not an easy one.
    baseHpLeft_ = std::min(baseHpLeft_, OurBaseHpShare(*refs_.poolManager));
    TakeBonusFood();
    if (!failure_.empty()) return false;
  }
  ++figures_.battles;
  // The result has to be read before the reward screen is handled, because going home replaces the
  // WIN state.
  CountStreaks(gm.currentGameState == State::WIN, baseHpLeft_ >= 1);

  // A battle with coins opens the reward screen a second after it ended; take the coins.
  if (gm.InBattleEnd()) {
    BattleRewardView& reward = *ui.battleRewardView;
    if (!RunUntil([&] { return reward.isShow; }, kScreenTimeLimit, "no reward screen opened"))
      return false;
    Run(kReadingPause);  // a player reads the amount before taking it
    CloseRatingPopup();
    if (!TakeReward()) return false;
  }
  battleStart_ = -1;
  return true;
}

}  // namespace gh
