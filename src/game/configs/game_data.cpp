/*
 * Linear searches that turn a layer's name into its number and a unit record's address back into
 * its id.
 */
#include "game/configs/game_data.h"

namespace gh {

int GameData::LayerIndex(const std::string& name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

std::string GameData::UnitConfigId(const UnitConfig* config) const {
  for (const auto& [id, unit] : unitConfigs)
    if (unit.get() == config) return id;
  return {};
}

}  // namespace gh
