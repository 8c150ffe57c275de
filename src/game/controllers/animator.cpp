/*
 * Keeps the flags that callers set and turns them into state changes once per step. Setters only
 * record a request; Step advances the time, then acts on it, and each change of state restarts the
 * time at zero.
 */
#include "game/controllers/animator.h"

#include "engine/scene.h"

namespace gh {

void Animator::SetBool(const std::string& name, bool value) {
  if (name == kWalk)
    walk_ = value;
  else
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  if (name == kWalk) return walk_;
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  if (name == kAttack)
    attackTrigger_ = true;
  else
    triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
  if (name == kAttack)
    attackTrigger_ = false;
  else
    triggers_.erase(name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
  return name == kAttack ? attackTrigger_ : triggers_.count(name) > 0;
}

float Animator::normalizedTime() const {
  float length = state_ == State::kAttack ? attackDuration
                 : state_ == State::kWalk ? walkCycle
                                          : idleCycle;
  // A length of zero or less counts as finished, which also avoids dividing by it.
  if (!(length > 0)) return 1;
  float t = stateTime_ / length;
  return state_ == State::kAttack && t > 1 ? 1 : t;
}

void Animator::Enter(State s) {
  state_ = s;
  stateTime_ = 0;
}

void Animator::Step(float dt) {
  if (dt > 0) stateTime_ += dt * speed;
  // Ending comes before the trigger check, so a waiting trigger starts the next attack in the same
  // step. Time past the end is dropped: 0.45 plus 0.1 with a duration of 0.5 restarts at 0, not
  // 0.05.
  if (state_ == State::kAttack && stateTime_ >= attackDuration) Enter(Resting());
  if (state_ != State::kAttack) {
    if (attackTrigger_) {
      attackTrigger_ = false;
      Enter(State::kAttack);
    } else if (state_ != Resting()) {
      Enter(Resting());
    }
  }
}

void Animator::Update() {
  Step(scene().time().deltaTime);
}

}  // namespace gh
