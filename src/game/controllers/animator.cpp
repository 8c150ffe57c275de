#include "game/controllers/animator.h"

#include "engine/scene.h"

namespace gh {

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
  float length = state_ == State::kAttack ? attackDuration
                 : state_ == State::kWalk ? walkCycle
                                          : idleCycle;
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
  if (state_ == State::kAttack && stateTime_ >= attackDuration) Enter(Resting());
  if (state_ != State::kAttack) {
    if (IsTriggerSet(kAttack)) {
      ResetTrigger(kAttack);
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
