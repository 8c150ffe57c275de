// The headless driver's player. It plays through the interface like a person: it taps the Battle
// button, the unit buttons it can afford, the reward screen's Close and the mission panel's claim
// at their places on the canvas, and otherwise lets the game run.
//
// Policies: "tutorial" follows the tutorial's pointer — it only ever sends the first unit slot and
// claims nothing; "steady" sends the dearest unit the food affords, claims every mission it has
// completed, takes the bonus food once a battle and tries the reward screen's x2: each of these
// shows a rewarded ad when one is ready, which it watches to the end and closes (and otherwise it
// closes the no-ad notice and goes on).
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "game/content/game_scene.h"

namespace gh {

class Scene;
class Button;

struct BotFigures {
  int battles = 0;
  size_t maxAliveUnits = 0;
  int missionsClaimed = 0;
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

  Scene& scene_;
  GameSceneRefs refs_;
  bool steady_;
  float frame_;
  double simSeconds_ = 0;
  double battleStart_ = -1;  // while a battle (or its reward screen) runs
  bool bonusTried_ = false;
  double timeLimit_ = 0;
  BotFigures figures_;
  std::string failure_;
};

}  // namespace gh
