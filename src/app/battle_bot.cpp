#include "app/battle_bot.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/home_screens.h"
#include "game/ui/rating_popup.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/unit_game_view.h"
#include "game/ui/views.h"

namespace gh {

namespace {
// A battle that has not ended after this much play is a broken data file, not a long battle.
constexpr double kBattleTimeLimit = 3600;
// Screens fade in within a fraction of a second; a few seconds means a button never came.
constexpr double kScreenTimeLimit = 10;
constexpr double kReadingPause = 1.0;
}  // namespace

BattleBot::BattleBot(Scene& scene, const GameSceneRefs& refs, std::string policy, int fps)
    : scene_(scene), refs_(refs), steady_(policy != "tutorial"), frame_(1.0f / float(fps)) {}

void BattleBot::Step() {
  scene_.Frame(frame_);
  simSeconds_ += frame_;
  PoolManager& pool = *refs_.poolManager;
  figures_.maxAliveUnits =
      std::max(figures_.maxAliveUnits, pool.warriorList.size() + pool.enemyList.size());
  if (battleStart_ >= 0 && onBattleFrame) onBattleFrame(simSeconds_ - battleStart_);
}

void BattleBot::Run(double seconds) {
  for (double t = 0; t < seconds && !timeUp(); t += frame_) Step();
}

bool BattleBot::timeUp() const {
  return timeLimit_ > 0 && scene_.time().unscaledTime >= timeLimit_ - 1e-9;
}

void BattleBot::Tap(Vec2 point) {
  scene_.input().Tap(point);
}

bool BattleBot::RunUntil(const std::function<bool()>& done, double limit, const char* what) {
  for (double t = 0; !done(); t += frame_) {
    if (timeUp()) return false;
    if (t > limit) {
      failure_ = what;
      return false;
    }
    Step();
  }
  return true;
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
      Step();
    }
}

bool BattleBot::PlayBattle() {
  GameManager& gm = *refs_.gameManager;
  UIManager& ui = *refs_.uiManager;
  using State = GameManager::GAME_STATE;

  Button* battle = BattleButtonOf(*ui.homeView);
  if (!RunUntil([&] { return Usable(battle); }, kScreenTimeLimit, "the Battle button never came"))
    return false;
  CloseRatingPopup();
  ClaimMission();
  Step();
  Tap(ui::TapPoint(*battle));
  if (!RunUntil([&] { return gm.currentGameState == State::IN_BATTLE; }, kScreenTimeLimit,
                "the Battle button started no battle"))
    return false;

  battleStart_ = simSeconds_;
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
  }
  ++figures_.battles;

  // A battle with coins opens the reward screen a second after it ended; take the coins.
  if (gm.InBattleEnd()) {
    BattleRewardView& reward = *ui.battleRewardView;
    if (!RunUntil([&] { return reward.isShow; }, kScreenTimeLimit, "no reward screen opened"))
      return false;
    Run(kReadingPause);  // a player reads the amount before taking it
    CloseRatingPopup();
    Tap(reward.CloseButtonCenter());
    if (!RunUntil([&] { return gm.currentGameState == State::HOME; }, kScreenTimeLimit,
                  "the reward screen's Close did not go home"))
      return false;
  }
  battleStart_ = -1;
  return true;
}

}  // namespace gh
