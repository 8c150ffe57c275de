// The kinds of strike sound; a unit's kind indexes the strike-sound containers.
#pragma once

#include <cstdint>

#include "game/enums/enum_names.h"

namespace gh {

enum class AttackSfx : int32_t {
  Punch,
  SwordSmall,
  Knife,
  WoodBlunt,
  Throw,
  LaserSword,
  BrainWaves,
  SwordBig,
  QuantumMelee,
  Rifle,
  Automatic,
  Pistol,
  Shotgun,
  Silencer,
  Bow,
  Burn,
  LaserGun,
  Rocket,
  Magic,
  Cannon,
  QuantumSpell,
  ChessHit,
  ChessJump,
  Gory,
  Spit,
};

// One strike-sound container per kind covers every unit.
inline constexpr int kAttackSfxKinds = 25;

template <>
inline std::span<const EnumName> EnumNames<AttackSfx>() {
  static constexpr EnumName kNames[] = {
      {"Punch", 0},         {"SwordSmall", 1}, {"Knife", 2},      {"WoodBlunt", 3},
      {"Throw", 4},         {"LaserSword", 5}, {"BrainWaves", 6}, {"SwordBig", 7},
      {"QuantumMelee", 8},  {"Rifle", 9},      {"Automatic", 10}, {"Pistol", 11},
      {"Shotgun", 12},      {"Silencer", 13},  {"Bow", 14},       {"Burn", 15},
      {"LaserGun", 16},     {"Rocket", 17},    {"Magic", 18},     {"Cannon", 19},
      {"QuantumSpell", 20}, {"ChessHit", 21},  {"ChessJump", 22}, {"Gory", 23},
      {"Spit", 24},
  };
  return kNames;
}

}  // namespace gh
