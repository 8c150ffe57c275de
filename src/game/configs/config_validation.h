// The rules the game's code relies on in its data, checked once at load.
#pragma once

#include <optional>

#include "game/configs/config_error.h"
#include "game/configs/game_data.h"

namespace gh {

// The first broken rule, or nothing when the data is sound.
std::optional<ConfigError> ValidateGameData(const GameData& data);

}  // namespace gh
