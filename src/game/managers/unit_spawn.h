// Sending a unit onto the lane, for the player's unit buttons and the enemy's waves alike.
#pragma once

#include "engine/math.h"
#include "game/controllers/base_controller.h"

namespace gh {

class Scene;
class UnitController;
struct Prefab;

// Where a unit appears: `origin` moved right by a random distance from dxMin to dxMax, then up by
// one from 0 to 0.5 (both ends included, the horizontal one drawn first).
struct SpawnSpot {
  Vec3 origin;
  float dxMin = 0;
  float dxMax = 0;
};

// A copy of the unit template placed at the spot, set up for `side` (WARRIOR or ENEMY), listed
// in the pool's list of that side and counted. Null when the template carries no unit: nothing
// is listed then.
UnitController* SpawnUnit(Scene& scene, const Prefab& unitTemplate, BaseController::UNIT_TYPE side,
                          const SpawnSpot& spot);

}  // namespace gh
