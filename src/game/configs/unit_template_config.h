// What a unit's template sets besides its record: how close a melee unit strikes, how far it
// notices opponents and the opposing base (a ranged unit takes its attack range instead), and how
// long after an attack starts its blow or shot lands. Kept in the data file beside the record.
#pragma once

namespace gh {

struct UnitTemplateConfig {
  float attackDistance = 0;    // world units
  float trackingDistance = 0;  // world units
  float fireTrigger = 0;       // seconds
};

}  // namespace gh
