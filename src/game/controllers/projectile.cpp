#include "game/controllers/projectile.h"

#include "engine/collider.h"
#include "engine/scene.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

namespace {
using UNIT_TYPE = BaseController::UNIT_TYPE;

// A base's controller sits on the parent of its collider's object.
BaseController* OnParentOf(const Collider2D& c) {
  Transform* parent = c.transform().parent();
  return parent ? parent->gameObject().GetComponent<BaseController>() : nullptr;
}
}  // namespace

void Projectile::InitProjectile(float speed, float damageAmount, Vec3 direction,
                                BaseController::UNIT_TYPE shooterType, int impactSfxKind) {
  moveSpeed = speed;
  damage = damageAmount;
  moveDirection = direction;
  ownerType = shooterType;
  impactType = impactSfxKind;
  if (isArrow) transform().SetUp(moveDirection.Normalized());
}

void Projectile::Start() {
  if (const DataManager* dm = current::Data())
    scene().Destroy(gameObject(), dm->gameConfig.projectileLifeTime);
}

void Projectile::Update() {
  transform().Translate(moveDirection * moveSpeed * scene().time().deltaTime);
}

// Own-side units and bases, and every other tag, are flown through. Neither the target's state
// nor the game state is looked at: a unit that died this frame is still hit.
void Projectile::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& o = other.gameObject();
  if (o.CompareTag("Unit"))
    if (BaseController* c = o.GetComponent<BaseController>())
      if ((ownerType == UNIT_TYPE::ENEMY && c->currentUnitType == UNIT_TYPE::WARRIOR) ||
          (ownerType == UNIT_TYPE::WARRIOR && c->currentUnitType == UNIT_TYPE::ENEMY))
        Hit(*c);
  if (o.CompareTag("Base_Enemy"))
    if (BaseController* c = OnParentOf(other))
      if (ownerType == UNIT_TYPE::WARRIOR && c->currentUnitType == UNIT_TYPE::TOWER_ENEMY) Hit(*c);
  if (o.CompareTag("Base_Warrior"))
    if (BaseController* c = OnParentOf(other))
      if (ownerType == UNIT_TYPE::ENEMY && c->currentUnitType == UNIT_TYPE::TOWER_WARRIOR) Hit(*c);
  if (o.CompareTag("BoundMap")) scene().Destroy(gameObject());
}

// Destruction waits for the end of the frame, so a second target touched in the same step is
// hit as well.
void Projectile::Hit(BaseController& target) {
  target.PlayImpactSfx(impactType);
  target.Damage(damage);
  const DataManager* dm = current::Data();
  if (genExplosion && dm)
    if (const Prefab* explosion = current::Template(dm->gameConfig.cannonExplosionPrefab))
      scene().Instantiate(*explosion, transform().position(), Quat::Identity());
  scene().Destroy(gameObject());
}

}  // namespace gh
