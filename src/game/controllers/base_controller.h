// What units and bases share: hit points, side, state, and the two operations through which
// melee strikes and projectiles hit anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"

namespace gh {

class AudioSource;

class BaseController : public Behaviour {
 public:
  enum class UNIT_TYPE : int32_t { WARRIOR = 0, ENEMY = 1, TOWER_WARRIOR = 2, TOWER_ENEMY = 3 };
  enum class UNIT_STATE : int32_t {
    IDLE = 0,
    WALK_FREE = 1,
    WALK_MOVE_TO_TARGET = 2,
    ATTACK = 3,
    ATTACK_BASE = 4,
    DIE = 5
  };

  double Hp = 0;         // full hit points
  double currentHp = 0;  // 0 to Hp
  UNIT_TYPE currentUnitType = UNIT_TYPE::WARRIOR;
  UNIT_STATE currentState = UNIT_STATE::IDLE;

  virtual void Damage(float damage) = 0;
  virtual void PlayImpactSfx(int impactSfx) = 0;

  // Takes `damage` off the remaining hit points, clamped at 0, and returns what is left as a
  // 32-bit fraction of the full hit points (0 once nothing is left).
  float LoseHp(float damage) {
    const double r = currentHp - double(damage);
    if (r > 0) {
      currentHp = r;
      return float(r / Hp);
    }
    currentHp = 0;
    return 0;
  }

  // Alive: full hit points above 0 and not dying.
  bool IsAlive() const { return Hp > 0 && currentState != UNIT_STATE::DIE; }

 protected:
  // Plays one of the clips (at least one), picked with the scene's random numbers, on `source`.
  void PlayOneOf(AudioSource& source, const std::vector<std::string>& clips);
};

}  // namespace gh
