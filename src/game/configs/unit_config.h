// One kind of unit: its stats before the age factor and the cards, its sounds and its template.
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/asset_ref.h"
#include "game/enums/attack_sfx.h"
#include "game/enums/enum_names.h"
#include "game/enums/impact_sfx.h"

namespace gh {

// `Boss` leaves the unit's attack kind to its template.
enum class UnitType : int32_t { Meele = 0, Range = 1, Boss = 2 };

template <>
inline std::span<const EnumName> EnumNames<UnitType>() {
  static constexpr EnumName kNames[] = {{"Meele", 0}, {"Range", 1}, {"Boss", 2}};
  return kNames;
}

struct UnitConfig {
  std::string unitName;
  int32_t unitID = 0;
  UnitType unitType = UnitType::Meele;
  TemplateRef projectilePrefab;
  float projectileSpeed = 0;
  float moveSpeed = 0;
  float damage = 0;
  float hP = 0;
  float attackRange = 0;
  float attackDuration = 0;
  AttackSfx attackSfx = AttackSfx::Punch;
  ImpactSfx impactSfx = ImpactSfx::None;
  TemplateRef unitPrefab;
};

}  // namespace gh
