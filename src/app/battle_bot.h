// The headless driver's player: starts battles, spends the food, takes the reward.
#pragma once

#include <functional>
#include <string>

#include "game/content/game_scene.h"

namespace gh {

class Scene;

struct BotFigures {
  int battles = 0;
  size_t maxAliveUnits = 0;
};

class BattleBot {
 public:
  BattleBot(Scene& scene, const GameSceneRefs& refs, std::string policy, int fps);

  // Plays one battle from the home screen to the return home. False when it did not end within
  // the time limit (a data file whose battles cannot end).
  bool PlayBattle();
  // Runs frames of simulated time (used before the first battle and between battles).
  void Run(double seconds);
  // Called after every frame of a battle with the seconds since the battle began.
  std::function<void(double battleSeconds)> onBattleFrame;

  const BotFigures& figures() const { return figures_; }
  double simSeconds() const { return simSeconds_; }

 private:
  void Step();
  void StartBattle();
  void ProduceFood();
  void SpendFood();
  void TakeReward();

  Scene& scene_;
  GameSceneRefs refs_;
  std::string policy_;
  float frame_;
  double simSeconds_ = 0;
  float foodProduceInterval_ = 1;
  float foodProduceTimer_ = 0;
  BotFigures figures_;
};

}  // namespace gh
