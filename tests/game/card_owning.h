// A card brought to a chosen level and copies through the progress store's own operations, as
// draws and level-ups leave it.
#pragma once

#include "game/managers/data_manager.h"

namespace gh::testing {

inline void OwnCard(DataManager& dm, int index, int level, int copies) {
  dm.NewCard(index);
  for (int l = 1; l < level; ++l) {
    for (int k = 0; k <= l; ++k) dm.UpgradeCard(index);
    dm.NextLevelCard(index);
  }
  for (int k = 0; k < copies; ++k) dm.UpgradeCard(index);
}

}  // namespace gh::testing
