// The fighting half of a unit: noticing opposing units and the opposing base through circle
// searches of the lane, choosing and keeping a target, closing in, and the delayed strike or
// shot.
#include <cmath>

#include "engine/collider.h"
#include "engine/lane_index.h"
#include "engine/log.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"
#include "game/controllers/animator.h"
#include "game/controllers/projectile.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

namespace {

Vec3 PositionOf(const Component& c) {
  return c.transform().position();
}

// The controller of a base sits on the parent of the object that carries its collider.
BaseController* BaseOf(const Collider2D& collider) {
  Transform* parent = collider.transform().parent();
  return parent ? parent->gameObject().GetComponent<BaseController>() : nullptr;
}

bool IsBase(const BaseController& c) {
  return c.currentUnitType == BaseController::UNIT_TYPE::TOWER_WARRIOR ||
         c.currentUnitType == BaseController::UNIT_TYPE::TOWER_ENEMY;
}

}  // namespace

// A circle of trackingDistance about the unit reaches the opposing units' colliders; of those,
// the ones whose unit stands within trackingDistance count.
bool UnitController::IsTrackTarget() {
  const Vec3 here = transform().position();
  return scene()
      .physics()
      .Lane(targetMask)
      .AnyOverlappingWithin(here, trackingDistance, trackingDistance);
}

Collider2D* UnitController::QueryBase() const {
  const DataManager* dm = current::Data();
  if (!dm) return nullptr;
  return scene()
      .physics()
      .Lane(dm->gameConfig.baseMask)
      .FirstOverlapping(transform().position().xy(), trackingDistance);
}

bool UnitController::IsTrackBase() {
  Collider2D* hit = QueryBase();
  if (!hit) return false;
  const GameConfig& gc = current::Data()->gameConfig;  // a hit means the data manager is there
  if (currentUnitType == UNIT_TYPE::WARRIOR) return hit->gameObject().CompareTag(gc.baseEnemyTag);
  if (currentUnitType == UNIT_TYPE::ENEMY) return hit->gameObject().CompareTag(gc.baseWarriorTag);
  return false;
}

BaseController* UnitController::LoadBase() {
  Collider2D* hit = QueryBase();
  if (!hit) return nullptr;
  BaseController* b = BaseOf(*hit);
  return b && b->IsAlive() ? b : nullptr;
}

// The nearest of the colliders in reach (ties to the earlier-created) is the choice; a unit that
// is dead, or stands beyond trackingDistance, is no target, whatever else is in reach.
BaseController* UnitController::LoadTarget() {
  const Vec3 here = transform().position();
  Collider2D* hit = scene().physics().Lane(targetMask).NearestOverlapping(here, trackingDistance);
  if (!hit) return nullptr;
  BaseController* c = hit->gameObject().GetComponent<BaseController>();
  if (!c || !c->IsAlive()) return nullptr;
  if (Vec3::Distance(PositionOf(*c), here) > trackingDistance) return nullptr;
  return c;
}

bool UnitController::DecissionAttackOrGo() {
  const bool keep = currentTarget && currentTarget->IsAlive();
  if (!keep) currentTarget = LoadTarget();
  BaseController* target = currentTarget.get();
  if (!target) {
    GoForward();
    return false;
  }
  if (currentAttackType == ATTACK_TYPE::RANGE) return true;
  if (IsBase(*target)) return true;
  if (Vec3::Distance(transform().position(), PositionOf(*target)) <= attackDistance) return true;
  // A kept target that stepped away still takes this strike; a new one far off does not.
  currentState = UNIT_STATE::WALK_MOVE_TO_TARGET;
  return keep;
}

void UnitController::DirectToTarget() {
  currentState = UNIT_STATE::WALK_MOVE_TO_TARGET;
  currentTarget = LoadTarget();
}

void UnitController::MoveToTarget() {
  if (!currentTarget) {
    currentTarget = LoadTarget();
    if (!currentTarget) GoForward();
    return;
  }
  const Vec3 here = transform().position();
  const Vec3 there = PositionOf(*currentTarget);
  if (Vec3::Distance(here, there) < attackDistance) {
    ChangeToAttack();
    return;
  }
  // A position step; the body's velocity stays what it was.
  const Vec3 dir = (there - here).Normalized();
  const float dt = scene().time().fixedDeltaTime;
  const float speed = std::fabs(moveSpeed);
  if (Rigidbody2D* body = rigidbody2D.get())
    body->MovePosition({here.x + dt * dir.x * speed, here.y + dt * dir.y * speed});
}

void UnitController::ChangeToAttack() {
  SetWalk(false);
  currentState = UNIT_STATE::ATTACK;
  moveVelocity = {0, 0};
  SetVelocity({0, 0});
  if (DecissionAttackOrGo()) {
    TriggerAttack();
    StartSequence(StartAttack());
  }
}

void UnitController::ChangeToAttackBase() {
  SetWalk(false);
  currentState = UNIT_STATE::ATTACK_BASE;
  moveVelocity = {0, 0};
  SetVelocity({0, 0});
  currentTarget = LoadBase();
  TriggerAttack();
  StartSequence(StartAttack());
}

// A strike still pending when the next one starts is left to run: every strike lands.
void UnitController::ProcessAttack() {
  SetVelocity({0, 0});
  attackTimer += scene().time().fixedDeltaTime;
  if (attackTimer < attackDuration) return;
  attackTimer = 0;
  if (DecissionAttackOrGo()) {
    TriggerAttack();
    StartSequence(StartAttack());
  } else {
    currentState = UNIT_STATE::WALK_FREE;
  }
}

void UnitController::ProcessAttackBase() {
  // Walking on does not end this step: a timer that runs out now still starts a strike.
  if (!IsTrackBase()) GoForward();
  SetVelocity({0, 0});
  attackTimer += scene().time().fixedDeltaTime;
  if (attackTimer >= attackDuration) {
    attackTimer = 0;
    TriggerAttack();
    StartSequence(StartAttack());
  }
}

Sequence UnitController::StartAttack() {
  co_await Wait{fireTrigger};
  // Once the battle is over (won, lost, or already cleared on the way home) no strike lands.
  if (currentState == UNIT_STATE::DIE || !current::InBattle()) co_return;
  if (DecissionAttackOrGo()) {
    PlayAtkSfx();
    if (currentAttackType == ATTACK_TYPE::RANGE)
      ThrowProjectile();
    else
      DamageToTarget();
  } else {
    // Velocity and the walk flag stay as they are: the unit stands until a later step moves it.
    currentState = UNIT_STATE::WALK_FREE;
  }
}

void UnitController::DamageToTarget() {
  if (currentTarget && currentTarget->Hp > 0)
    currentTarget->Damage(damage);
  else
    DecissionAttackOrGo();
}

void UnitController::ThrowProjectile() {
  if (!currentTarget || !(currentTarget->Hp > 0)) {
    DecissionAttackOrGo();
    return;
  }
  if (!firePos) {
    Log::Error("unit: a ranged unit's template sets no firePos; no shot");
    return;
  }
  const Prefab* prefab = current::Template(unitConfig->projectilePrefab);
  if (!prefab) {
    Log::Error("unit: no projectile template \"" + unitConfig->projectilePrefab + "\"; no shot");
    return;
  }
  const Vec3 from = firePos->position();
  const Vec3 aim = PositionOf(*currentTarget) + aimOffset;
  const Vec3 dir = (aim - from).Normalized();
  GameObject& copy = scene().Instantiate(*prefab);
  if (currentUnitType == UNIT_TYPE::ENEMY) {
    Vec3 s = copy.transform().localScale();
    s.x = -s.x;
    copy.transform().SetLocalScale(s);
  }
  copy.transform().SetPosition(from);
  if (Projectile* shot = copy.GetComponent<Projectile>())
    shot->InitProjectile(unitConfig->projectileSpeed, damage, {dir.x, dir.y, 0}, currentUnitType,
                         int(unitConfig->impactSfx));
  else
    Log::Error("unit: the projectile template \"" + unitConfig->projectilePrefab +
               "\" carries no Projectile");
}

}  // namespace gh
