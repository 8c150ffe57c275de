// The game's content built once from the real data file, shared by the content tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/content/assets.h"
#include "game/content/content.h"
#include "real_game_data.h"

namespace gh::testing {

struct Built {
  Assets assets;
  ContentTextures textures;
  const GameData& data() const { return *RealGameData().data; }
};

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
