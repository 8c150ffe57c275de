// The game's own data file, loaded once for all tests that build on it.
#pragma once

#include <string>

#include "game/configs/config_loader.h"

namespace gh::testing {

inline std::string RealGameDataPath() {
  return std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json";
}

inline const GameDataLoad& RealGameData() {
  static const GameDataLoad load = LoadGameData(RealGameDataPath());
  return load;
}

}  // namespace gh::testing
