// A unit's animation state machine: idle, walk and a one-shot attack, driven by the "Walk" bool
// and the "Attack" trigger that the unit sets. It only keeps the state and its time; the unit's
// pose (game/content/unit_pose.h) turns those into procedural poses.
//
// A trigger stays set until the machine consumes it: from idle or walk it starts the attack at
// once; set during an attack it waits, and starts the next attack when this one ends. An attack
// that ends returns to walk or idle, as "Walk" says then. Time is game time, frozen at time
// scale 0.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/component.h"

namespace gh {

class Animator : public Behaviour {
 public:
  enum class State { kIdle, kWalk, kAttack };

  static constexpr const char* kWalk = "Walk";
  static constexpr const char* kAttack = "Attack";

  float attackDuration = 0.5f;  // seconds of one attack
  float speed = 1;

 private:
  // What every frame's step reads and writes comes first, beside the two settings it reads, so
  // that the step and the pose read only the animator's first two cache lines. "Walk" and
  // "Attack", which every unit reads every frame, are kept here; any other name goes to the maps.
  bool walk_ = false;
  bool attackTrigger_ = false;
  State state_ = State::kIdle;
  float stateTime_ = 0;

 public:
  float walkCycle = 0.6f;  // seconds of one stride, for walk's normalized time
  float idleCycle = 1.0f;  // seconds of one breath, for idle's normalized time

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;

  State state() const { return state_; }
  float stateTime() const { return stateTime_; }
  // Cycles played in the current state: the attack runs 0 → 1 once; idle and walk keep counting
  // up, so the fraction is the phase of the loop.
  float normalizedTime() const;

  // Advances by `dt` seconds and takes the transitions that are due. The scene calls it every
  // frame with the scaled frame time.
  void Step(float dt);

  void Update() override;

 private:
  void Enter(State s);
  State Resting() const { return walk_ ? State::kWalk : State::kIdle; }

  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
};

}  // namespace gh
