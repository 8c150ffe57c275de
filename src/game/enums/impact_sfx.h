// The kinds of impact sound; a kind indexes the impact-sound containers. Value 6 has no name,
// so `Glass` needs an eighth container.
#pragma once

#include <cstdint>

#include "game/enums/enum_names.h"

namespace gh {

enum class ImpactSfx : int32_t {
  None = 0,
  Metal = 1,
  Rock = 2,
  Explosion = 3,
  LightStab = 4,
  HeavyStab = 5,
  Glass = 7,
};

inline constexpr int kImpactSfxContainers = 8;

template <>
inline std::span<const EnumName> EnumNames<ImpactSfx>() {
  static constexpr EnumName kNames[] = {
      {"None", 0},      {"Metal", 1},     {"Rock", 2},  {"Explosion", 3},
      {"LightStab", 4}, {"HeavyStab", 5}, {"Glass", 7},
  };
  return kNames;
}

}  // namespace gh
