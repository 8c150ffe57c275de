// How a card's rarity looks: the colours of its picture's frame, top to bottom, lighter for the
// commoner kinds and warmer for the rarer; the details popup writes the rarity in the top one.
#pragma once

#include "engine/math.h"
#include "game/configs/card_data_config.h"

namespace gh::content {

struct RarityLook {
  Color top;
  Color bottom;
};

RarityLook LookOfRarity(Rarity rarity);

}  // namespace gh::content
