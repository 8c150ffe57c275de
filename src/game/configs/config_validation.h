// The rules the game's code relies on in its data, checked once at load.
#pragma once

#include <cstdint>
#include <optional>

#include "game/configs/config_error.h"
#include "game/configs/game_data.h"

namespace gh {

// Limits of the data the battle can live with.
// Walking and projectile speed, world units a second: 0.2 a physics step, less than the shortest
// reach of any unit, so nothing steps past what it should meet.
inline constexpr float kMaxSpeed = 10;
// Strikes of the weakest unit that any unit or base may take before it falls (2^24).
inline constexpr double kMaxStrikesToFall = 16777216.0;
// A unit's reach and notice radius, world units: wider than the whole lane.
inline constexpr float kMaxUnitReach = 20;
// Seconds from an attack's start to its blow or shot.
inline constexpr float kMaxFireTrigger = 10;
// Blood splashes the pool makes at start, and the seconds one use of a splash lasts.
inline constexpr int32_t kMaxPooledSplashes = 256;
inline constexpr float kMaxSplashSeconds = 60;
// Enemies all the waves of one battle bring.
inline constexpr int64_t kMaxEnemiesPerBattle = 1000;
// A food cost (2^29): start food, twice the bonus and a long battle's food stay below 2^31.
inline constexpr int32_t kMaxFoodCost = int32_t{1} << 29;

// The first broken rule, or nothing when the data is sound.
std::optional<ConfigError> ValidateGameData(const GameData& data);

}  // namespace gh
