// The headless driver's player. It plays through the interface like a person: it taps the Battle
// button, the unit buttons it can afford, the reward screen's Close and the mission panel's claim
// at their places on the canvas, and otherwise lets the game run.
//
// Policies: "tutorial" follows the tutorial's pointers — in battle it only ever sends the first
// unit slot and claims nothing; at home it taps the tab, the upgrade and the tab the pointers
// show. "steady" follows the same pointers while the tutorial runs; in battle it sends the dearest
// unit the food affords, claims every mission it has completed, takes the bonus food once a
// battle and tries the reward screen's x2: each of these shows a rewarded ad when one is ready,
// which it watches to the end and closes (and otherwise it closes the no-ad notice and goes on).
// Between battles it spends through the tab bar (battle_bot_home.cpp): it evolves when the coins
// cover the price, buys the cheapest covered upgrade or unit slot until none is covered, draws
// cards with its gems and levels up the cards whose copies are full, takes the shop's free gems
// while free ads are left and buys a coin pack once the evolution is near.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/content/game_scene.h"

namespace gh {

class Scene;
class Button;
class BottomTabItem;

struct BotFigures {
  int battles = 0;
  size_t maxAliveUnits = 0;
  int missionsClaimed = 0;
  int evolutions = 0;
  // Entry P: the battles played when age P was first reached (0: before the first battle).
  std::vector<int64_t> ageReachedAt;
  int longestLossStreak = 0;
  // Entry P: the longest run of easy wins (the player's base unharmed) while in age P.
  std::vector<int64_t> longestEasyWinStreak;
};

class BattleBot {
 public:
  BattleBot(Scene& scene, const GameSceneRefs& refs, std::string policy, int fps);

  // Plays one battle from the home screen back to the home screen. False when something did not
  // happen within its time limit (a data file whose battles cannot end, a button that never
  // becomes usable), or when the run's time is up (timeUp(), with no failure).
  bool PlayBattle();
  // Ends every run of frames once the scene's unscaled time reaches `seconds`; 0: no end.
  void SetTimeLimit(double seconds) { timeLimit_ = seconds; }
  bool timeUp() const;
  // Runs frames of simulated time.
  void Run(double seconds);
  // Called after every frame from the press of Battle until the return home, with the seconds
  // since the battle began.
  std::function<void(double battleSeconds)> onBattleFrame;

  const BotFigures& figures() const { return figures_; }
  double simSeconds() const { return simSeconds_; }
  const std::string& failure() const { return failure_; }

 private:
  // Screens fade in within a fraction of a second; a few seconds means a button never came.
  static constexpr double kScreenTimeLimit = 10;

  void Step();
  // Taps `point` in the next frame.
  void Tap(Vec2 point);
  // Runs frames until `done` holds; false after `limit` seconds.
  bool RunFor(const std::function<bool()>& done, double limit);
  // The same, with `failure_` set to `what` when the limit passes.
  bool RunUntil(const std::function<bool()>& done, double limit, const char* what);
  bool Usable(const Button* button) const;
  // Closes the rating popup if it is open; a player has read it and goes on.
  void CloseRatingPopup();
  void SendUnits();
  void ClaimMission();
  void TakeBonusFood();
  // After a tap that asks for a rewarded ad: watches the ad to its end and closes it (true), or
  // closes the no-ad notice (false).
  bool WatchAdAfterTap();
  bool TakeReward();
  // After a battle's end: the loss and easy-win streaks.
  void CountStreaks(bool won, bool baseUnharmed);
  void NoteAge();

  // Between battles (battle_bot_home.cpp); each returns false on a failure (failure_ set).
  bool PlayAtHome();
  bool FollowTutorial();
  // Taps the tab once the bar takes switches; false when it is locked or the switch fails.
  bool OpenTab(BottomTabItem* tab);
  bool Evolve();
  bool BuyUpgrades();
  bool DrawCards();
  bool LevelUpCards();
  bool UseShop();
  // Taps `button` when usable and runs the frame that takes the tap.
  bool Press(Button* button);

  Scene& scene_;
  GameSceneRefs refs_;
  bool steady_;
  float frame_;
  double simSeconds_ = 0;
  double battleStart_ = -1;  // while a battle (or its reward screen) runs
  bool bonusTried_ = false;
  int lossStreak_ = 0;
  int easyWinStreak_ = 0;
  double baseHpLeft_ = 1;  // the player's base's share of hit points in the running battle
  double timeLimit_ = 0;
  BotFigures figures_;
  std::string failure_;
};

}  // namespace gh
