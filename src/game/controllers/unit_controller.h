// One fighter on the lane: its set-up per age and side, its state machine on every physics step,
// finding and fighting targets, taking damage and dying.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/configs/asset_ref.h"
#include "game/configs/unit_config.h"
#include "game/controllers/base_controller.h"

namespace gh {

class Rigidbody2D;
class Animator;
class AudioSource;
class HPBar;
class BodyComponent;
class Collider2D;
class DataManager;

class UnitController : public BaseController {
 public:
  enum class ATTACK_TYPE : int32_t { MELEE = 0, RANGE = 1 };

  // Set by the unit's template; the set-up overwrites some of them.
  Ref<Rigidbody2D> rigidbody2D;
  Ref<Animator> animator;
  float moveSpeed = 0;
  float damage = 0;
  float attackRange = 0;  // kept with the template, not read
  float attackDuration = 0;
  Vec2 moveVelocity;
  ATTACK_TYPE currentAttackType = ATTACK_TYPE::MELEE;
  float trackingDistance = 0;
  float attackDistance = 0;
  float fireTrigger = 0;
  Ref<Transform> firePos;
  uint32_t targetMask = 0;  // layers of the opposing units
  Ref<BaseController> currentTarget;
  Ref<HPBar> hpBar;                  // may be absent
  Ref<BodyComponent> bodyComponent;  // may be absent
  Vec3 aimOffset{0, 0.5f, 0};
  std::shared_ptr<const UnitConfig> unitConfig;
  Ref<AudioSource> unitSfx;  // may be absent
  float attackTimer = 0;

  // The caller sets currentUnitType to WARRIOR or ENEMY first.
  void InitUnit();
  void Damage(float damage) override;
  void PlayImpactSfx(int impactSfx) override;
  void PlayAtkSfx();

  void FixedUpdate() override;

 private:
  void LoadConfig(const DataManager& dm);
  void ProcessState();
  void Walk();
  void GoForward();
  void Idle();
  void Flip();
  void Die();

  bool IsTrackTarget();
  bool IsTrackBase();
  BaseController* LoadBase();
  BaseController* LoadTarget();
  bool DecissionAttackOrGo();
  void DirectToTarget();
  void MoveToTarget();
  void ChangeToAttack();
  void ChangeToAttackBase();
  void ProcessAttack();
  void ProcessAttackBase();
  Sequence StartAttack();
  void DamageToTarget();
  void ThrowProjectile();
  void PlayFromContainer(const std::vector<AudioClipRef>& clips);

  // Helpers of the operations above.
  Collider2D* QueryBase() const;
  void DropCoin(Vec3 position);
  void SetVelocity(Vec2 velocity);
  void SetWalk(bool walking);
  void TriggerAttack();
};

}  // namespace gh
