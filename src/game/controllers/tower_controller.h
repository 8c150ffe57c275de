// A base: hit points and bar, the blink and vibration on every hit, a coin per hit on the enemy
// base, and the end of the battle when it falls.
#pragma once

#include "engine/prefab.h"
#include "engine/ref.h"
#include "game/controllers/base_controller.h"

namespace gh {

class HPBar;
class BodyComponent;
class AudioSource;
class Collider2D;

class TowerController : public BaseController {
 public:
  enum class TOWER_TYPE : int32_t { WARRIOR = 0, ENEMY = 1 };

  Ref<HPBar> hpBar;                  // may be absent
  Ref<BodyComponent> bodyComponent;  // may be absent
  Ref<AudioSource> unitSfx;          // may be absent
  TOWER_TYPE currentTowerType = TOWER_TYPE::WARRIOR;
  Ref<Collider2D> baseCollider;  // on a direct child of the base
  const Prefab* deathExplosion = nullptr;
  Ref<Transform> explosionPos;
  Ref<Transform> viewTrans;
  Ref<Transform> spawnPoint;

  void InitTower(TOWER_TYPE towerType);
  void Damage(float damage) override;
  void PlayImpactSfx(int impactSfx) override;

 private:
  void Die();
  void MirrorBarBack();
  void DropCoin();
  float SlideBy(const Transform& view) const;
};

}  // namespace gh
