/*
 * Runs a lane fighter from set-up to death. InitUnit copies the unit configuration into working
 * fields, scales them by age and side, and leaves the unit walking; from then on FixedUpdate
 * drives the state machine until the battle ends. The steps share currentState: walking, attacking
 * and dying set it, and the next physics step acts on it. currentUnitType must be set before
 * InitUnit, since scaling, layer, target mask and direction depend on it. Damage arrives from
 * outside and leads to Die once no hit points are left.
 */
#include "game/controllers/unit_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/render/particle_system.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"
#include "game/controllers/animator.h"
#include "game/controllers/body_component.h"
#include "game/controllers/hp_bar.h"
#include "game/managers/battle_stats.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_screens.h"
#include "game/managers/pool_manager.h"

namespace gh {

namespace {

// The bonus of the first player unit is the 32-bit 1.025 widened, not the double 1.025.
constexpr double kFirstUnitHpBonus = double(1.025f);

void SetLayerByName(GameObject& object, const char* name) {
  const int layer = object.scene().layers().NameToLayer(name);
  if (layer < 0) {
    Log::Error(std::string("unit: no physics layer named \"") + name + "\"");
    return;
  }
  object.SetLayer(layer);
}

}  // namespace

// Reads through unitConfig without a test, so InitUnit checks it first. Hp and damage are assigned
// afresh before they are scaled, so the factors never pile up on an earlier result.
void UnitController::LoadConfig(const DataManager& dm) {
  const UnitConfig& cfg = *unitConfig;
  const GameConfig& gc = dm.gameConfig;
  if (cfg.unitType == UnitType::Meele) currentAttackType = ATTACK_TYPE::MELEE;
  if (cfg.unitType == UnitType::Range) currentAttackType = ATTACK_TYPE::RANGE;
  moveSpeed = cfg.moveSpeed;
  Hp = double(cfg.hP);
  // With hP 100 the widened factor gives about 102.4999976 hit points, where a double 1.025 would
  // give 102.5.
  if (currentUnitType == UNIT_TYPE::WARRIOR && cfg.unitID == 0) Hp = Hp * kFirstUnitHpBonus;
  attackDuration = cfg.attackDuration;
  damage = cfg.damage;
  if (currentUnitType == UNIT_TYPE::WARRIOR) {
    // The age factor is a 32-bit power; hit points multiply in 64 bits, damage in 32.
    const float f = powf(gc.levelStepAttack, float(dm.playerStage));
    // With levelStepAttack 2 and playerStage 3, f is 8, so 10 damage becomes 80 before
    // unitDamageMulti applies. Stage 0 gives a factor of 1.
    Hp = Hp * double(f);
    damage = damage * f;
    Hp = Hp * double(dm.unitHealthMulti);
    damage = damage * dm.unitDamageMulti;
  }
  if (currentUnitType == UNIT_TYPE::ENEMY) {
    const float g = powf(gc.levelStepAttack, float(dm.enemyStage));
    Hp = Hp * double(g);
    damage = damage * g;
  }
  // A ranged unit notices targets at its firing range and can shoot from where it stands. A melee
  // unit keeps the template's trackingDistance and closes in to attackDistance.
  if (currentAttackType == ATTACK_TYPE::RANGE) trackingDistance = cfg.attackRange;
}

void UnitController::InitUnit() {
  if (!unitConfig) {
    Log::Error("unit: the template sets no unit configuration; the unit stays idle");
    return;
  }
  const DataManager* dm = current::Data();
  if (!dm) {
    Log::Error("unit: set up outside a game scene; the unit stays idle");
    return;
  }
  LoadConfig(*dm);
  currentState = UNIT_STATE::WALK_FREE;
  SetWalk(true);
  currentHp = Hp;
  if (HPBar* bar = hpBar.get()) {
    bar->Show(false);
    bar->InitHPView(currentHp);
  }
  const GameConfig& gc = dm->gameConfig;
  if (currentUnitType == UNIT_TYPE::ENEMY) {
    // The sign of moveSpeed is the walking direction: a configured 2 becomes -2, so moveVelocity
    // has to be built after this. MoveToTarget uses the absolute value, because its direction
    // comes from the target.
    moveSpeed = -moveSpeed;
    SetLayerByName(gameObject(), "Enemy");
    targetMask = gc.warriorMask;
    Flip();
  } else if (currentUnitType == UNIT_TYPE::WARRIOR) {
    SetLayerByName(gameObject(), "Warrior");
    targetMask = gc.enemyMask;
  }
  aimOffset = {0, 0.5f, 0};
  moveVelocity = {moveSpeed, 0};
  if (BodyComponent* body = bodyComponent.get()) body->InitColor(currentUnitType);
}

void UnitController::Flip() {
  transform().Rotate(Quat::Euler(0, 180, 0));
}

void UnitController::Walk() {
  SetVelocity(moveVelocity);
}

// Restores the moveVelocity that an attack had zeroed. The body itself receives it only when a
// later WALK_FREE step calls Walk.
void UnitController::GoForward() {
  currentState = UNIT_STATE::WALK_FREE;
  SetWalk(true);
  moveVelocity = {moveSpeed, 0};
}

void UnitController::Idle() {
  currentState = UNIT_STATE::IDLE;
  moveVelocity = {0, 0};
  SetVelocity({0, 0});
  SetWalk(false);
}

void UnitController::FixedUpdate() {
  if (current::BattleOver()) {
    // A unit that died earlier in this frame stays dead until it goes at the frame's end, so a
    // second killing hit finds it dead.
    if (currentState != UNIT_STATE::DIE) Idle();
    return;
  }
  ProcessState();
}

void UnitController::ProcessState() {
  switch (currentState) {
    case UNIT_STATE::WALK_FREE:
      Walk();
      // An opposing base in reach wins over units in reach. Otherwise a ranged unit attacks from
      // its place, while a melee unit first approaches through WALK_MOVE_TO_TARGET.
      if (IsTrackBase()) {
        ChangeToAttackBase();
      } else if (IsTrackTarget()) {
        if (currentAttackType == ATTACK_TYPE::RANGE)
          ChangeToAttack();
        else
          DirectToTarget();
      }
      break;
    case UNIT_STATE::WALK_MOVE_TO_TARGET:
      MoveToTarget();
      break;
    case UNIT_STATE::ATTACK:
      ProcessAttack();
      break;
    case UNIT_STATE::ATTACK_BASE:
      ProcessAttackBase();
      break;
    case UNIT_STATE::IDLE:
    case UNIT_STATE::DIE:
      break;
  }
}

// The parameter hides the member of the same name: here damage is the incoming amount, not this
// unit's own strike strength. The bar stays hidden from InitUnit until the first hit.
void UnitController::Damage(float damage) {
  if (HPBar* bar = hpBar.get()) bar->Show(true);
  const float fraction = LoseHp(damage);
  if (HPBar* bar = hpBar.get()) bar->SetValueProgress(fraction);
  if (BodyComponent* body = bodyComponent.get()) body->Blink(0);
  if (currentHp == 0) Die();
}

void UnitController::Die() {
  // A second killing hit in the same frame finds the unit still there: it dies once.
  if (currentState == UNIT_STATE::DIE) return;
  // Set before the rest, so that a repeated call stops above and a strike still waiting in
  // StartAttack sees the death and ends.
  currentState = UNIT_STATE::DIE;
  const Vec3 position = transform().position();
  PoolManager* pool = current::Pool();
  if (pool)
    if (ParticleSystem* blood = pool->GetBloodVfx())
      blood->transform().SetPosition(position + Vec3{0, 0.5f, 0});
  if (currentUnitType == UNIT_TYPE::ENEMY) {
    if (DataManager* dm = current::Data()) dm->AdvanceMission(MissionKind::Kill, 1);
    if (BattleStats* stats = current::Stats()) ++stats->enemiesKilled;
    if (unitConfig) DropCoin(position);
  }
  // The object outlives this call until the frame ends, so the unit leaves its side's list here
  // and not on destruction.
  if (pool) {
    if (currentUnitType == UNIT_TYPE::ENEMY)
      pool->enemyList.Remove(this);
    else
      pool->warriorList.Remove(this);
  }
  if (const DataManager* dm = current::Data())
    if (const Prefab* splatter = current::Template(dm->gameConfig.bloodPlatterPrefab))
      scene().Instantiate(*splatter, position, Quat::Identity());
  scene().Destroy(gameObject());
}

void UnitController::DropCoin(Vec3 position) {
  // x is drawn before y.
  const float rx = scene().random().Range(-2.0f, 2.0f);
  // Both draws come before the checks, so the random sequence advances by two even when no coin is
  // spawned.
  const float ry = scene().random().Range(-2.0f, 2.0f);
  const DataManager* data = current::Data();
  if (!data) return;
  const DataManager& dm = *data;
  // A negative stage or unitID becomes a huge size_t, so the one upper-bound check below rejects
  // it too.
  const auto age = size_t(dm.enemyStage);
  const auto row = size_t(unitConfig->unitID);
  if (age >= dm.stageConfig.size() || row >= dm.stageConfig[age].unitData.size()) {
    Log::Error("unit: the enemy age has no unitData row " + std::to_string(unitConfig->unitID) +
               "; no coin dropped");
    return;
  }
  if (IBattleScreen* view = current::BattleScreen())
    view->SpawnCoin(position + Vec3{rx, ry, 0}, dm.stageConfig[age].unitData[row].coinEarn);
}

void UnitController::PlayAtkSfx() {
  const DataManager* dm = current::Data();
  // A negative kind plays nothing and is not logged, unlike a kind past the last container.
  if (!unitSfx || !unitConfig || int(unitConfig->attackSfx) < 0 || !dm) return;
  const auto& containers = dm->soundConfig.HitSfxContainers;
  const auto kind = size_t(unitConfig->attackSfx);
  if (kind >= containers.size()) {
    Log::Error("unit: no strike-sound container " + std::to_string(kind));
    return;
  }
  PlayFromContainer(containers[kind].Clips);
}

void UnitController::PlayImpactSfx(int impactSfx) {
  const DataManager* dm = current::Data();
  if (impactSfx < 0 || !unitSfx || !dm) return;
  const auto& containers = dm->soundConfig.ImpactSfxContainers;
  if (size_t(impactSfx) >= containers.size()) {
    Log::Error("unit: no impact-sound container " + std::to_string(impactSfx));
    return;
  }
  PlayFromContainer(containers[size_t(impactSfx)].Clips);
}

// The unit's own source: the sound switch and the containers' volume do not apply.
void UnitController::PlayFromContainer(const std::vector<AudioClipRef>& clips) {
  if (clips.empty()) {
    Log::Error("unit: a sound container holds no clip");
    return;
  }
  // unitSfx is dereferenced without a test because both callers have already checked it.
  PlayOneOf(*unitSfx, clips);
}

void UnitController::SetVelocity(Vec2 velocity) {
  if (Rigidbody2D* body = rigidbody2D.get()) body->SetVelocity(velocity);
}

void UnitController::SetWalk(bool walking) {
  if (Animator* a = animator.get()) a->SetBool(Animator::kWalk, walking);
}

void UnitController::TriggerAttack() {
  if (Animator* a = animator.get()) a->SetTrigger(Animator::kAttack);
}

}  // namespace gh
