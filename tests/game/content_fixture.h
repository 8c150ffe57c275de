// The game's content built once from the real data file, shared by the content tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/layers.h"
#include "game/content/assets.h"
#include "game/content/content.h"
#include "real_game_data.h"

namespace gh::testing {

struct Built {
  Assets assets;
  ContentTextures textures;
  const GameData& data() const { return *RealGameData().data; }
};

// The data's layers named as the game names them at start-up.
inline void NameDataLayers(const GameData& data) {
  LayerMask::ResetLayerNames();
  for (size_t i = 0; i < data.layers.size(); ++i)
    if (!data.layers[i].empty()) LayerMask::SetLayerName(int(i), data.layers[i]);
}

inline const Built& BuiltContent() {
  static const std::unique_ptr<Built> built = [] {
    auto b = std::make_unique<Built>();
    const GameDataLoad& load = RealGameData();
    if (!load)
      ADD_FAILURE() << load.error;
    else
      BuildContent(*load.data, kDefaultPixelScale, b->assets, b->textures);
    return b;
  }();
  return *built;
}

}  // namespace gh::testing
