// A ranged unit's shot: flies straight, hits the first opposing unit or base it touches.
#pragma once

#include "engine/math.h"
#include "game/controllers/base_controller.h"

namespace gh {

class Projectile : public Behaviour {
 public:
  float moveSpeed = 0;
  float damage = 0;
  Vec3 moveDirection;
  BaseController::UNIT_TYPE ownerType = BaseController::UNIT_TYPE::WARRIOR;
  int32_t impactType = 0;
  bool isArrow = false;       // turns to point along its flight
  bool genExplosion = false;  // leaves an explosion where it hits

  void InitProjectile(float speed, float damageAmount, Vec3 direction,
                      BaseController::UNIT_TYPE shooterType, int impactSfxKind);

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Hit(BaseController& target);
};

}  // namespace gh
