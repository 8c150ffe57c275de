// The battle's living units and bases, the map object, and the pool of blood splashes.
#pragma once

#include <deque>
#include <vector>

#include "engine/component.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "game/managers/unit_list.h"

namespace gh {

class ParticleSystem;
class UnitController;
class TowerController;

class PoolManager : public Behaviour {
 public:
  Ref<Transform> poolParent;
  int32_t initAmount = 0;
  // Handed out from the front, given back at the end: a queue, as a battle may hold hundreds.
  std::deque<Ref<ParticleSystem>> bloodVfxPools;
  const Prefab* bloodVfxPrefab = nullptr;
  UnitList warriorList;
  UnitList enemyList;
  std::vector<Ref<TowerController>> towerList;
  Ref<GameObject> mapObj;

  void Start() override { InitPool(); }
  void InitPool();
  ParticleSystem* GetBloodVfx();
  void RemoveBloodVfx(ParticleSystem& vfx);
  void ClearScene();
};

}  // namespace gh
