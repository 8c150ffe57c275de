// What a grid cell and the details popup both show of a card: its level line ("Level 3"), its
// copies line ("1/4"), how full its bar is and whether it can be levelled up, and its picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/card_data_item.h"
#include "game/managers/card_copies.h"

namespace gh {

class DataManager;
struct Sprite;

// The card at `index` of the progress store's list; null outside it.
const CardDataItem* CardAt(const DataManager& dm, int32_t index);

std::string CardLevelLine(const CardDataItem& card);
std::string CardCopiesLine(const CardDataItem& card);
// Copies over copies needed, in 32-bit floats (the image clamps it to 0..1).
float CardCopiesFill(const CardDataItem& card);

// The card's picture from the game's assets; null without them.
std::shared_ptr<const Sprite> CardSprite(const CardDataItem& card);

}  // namespace gh
