/*
 * Copies a unit template into the scene at a randomly shifted spot, sets its side and initialises
 * it, then enters it in the pool list and the spawn count of that side.
 */
#include "game/managers/unit_spawn.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/battle_stats.h"
#include "game/managers/current.h"
#include "game/managers/pool_manager.h"

namespace gh {

UnitController* SpawnUnit(Scene& scene, const Prefab& unitTemplate, BaseController::UNIT_TYPE side,
                          const SpawnSpot& spot) {
  GameObject& copy = scene.Instantiate(unitTemplate);
  const float dx = scene.random().Range(spot.dxMin, spot.dxMax);
  const float dy = scene.random().Range(0.0f, 0.5f);
  copy.transform().SetPosition(spot.origin + Vec3{dx, dy, 0});
  UnitController* unit = copy.GetComponent<UnitController>();
  // Both random draws have been made by now, so a template without a unit still uses up two
  // numbers of the scene's sequence.
  if (!unit) return nullptr;
  unit->currentUnitType = side;
  unit->InitUnit();
  const bool player = side == BaseController::UNIT_TYPE::WARRIOR;
  if (PoolManager* pool = current::Pool())
    (player ? pool->warriorList : pool->enemyList).push_back(unit);
  if (BattleStats* stats = current::Stats())
    ++(player ? stats->unitsSpawned : stats->enemiesSpawned);
  return unit;
}

}  // namespace gh
