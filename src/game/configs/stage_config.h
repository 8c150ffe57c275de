// One age: its units, bases, map and tables. The player's side reads the player's age, the
// enemy's side the enemy stage's age.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/configs/asset_ref.h"
#include "game/configs/unit_config.h"

namespace gh {

// The unit slots of every age: the battle interface has a button for each.
inline constexpr int kUnitSlots = 4;

// Row i: unit slot i of the player's age, and enemy unit number i of the enemy's age.
struct UnitData {
  double priceUpgrade = 0;
  int32_t foodGenerator = 0;
  double coinEarn = 0;
};

// Row h: base-health level h.
struct PlayerBaseHealth {
  double baseHealth = 0;
  double priceUpgrade = 0;
};

struct StageConfig {
  std::string Name;
  std::string TimeText;
  std::string Description;
  SpriteRef Icon;
  std::vector<std::shared_ptr<const UnitConfig>> Units;
  std::vector<SpriteRef> unitIcons;
  std::vector<std::shared_ptr<const UnitConfig>> EnemyUnits;
  Color PlayerUnitColor{0, 0, 0, 0};
  Color EnemyUnitColor{0, 0, 0, 0};
  Color EnemyWeaponColor{0, 0, 0, 0};
  TemplateRef MapPrefab;
  TemplateRef BasePrefab;
  TemplateRef BaseEnemyPrefab;
  double enemyBaseHealth = 0;
  std::vector<PlayerBaseHealth> playerBaseHealth;
  std::vector<UnitData> unitData;
  int32_t earnCoinDamageToTower = 0;
};

}  // namespace gh
