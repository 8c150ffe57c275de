// How many copies a card's next level takes, and whether it has them: the one rule the level-up
// and every screen that shows a card's copies follow.
#pragma once

#include <cstdint>

#include "game/configs/card_data_item.h"
#include "game/managers/int32_wrap.h"

namespace gh {

// The copies a card at its level needs: level + 1.
inline int32_t CopiesNeeded(const CardDataItem& card) {
  return WrapAdd(card.cardLevel, 1);
}

// Full: the copies reached what the level needs, so the card can be levelled up.
inline bool CardIsFull(const CardDataItem& card) {
  return card.cardProgressValue == CopiesNeeded(card);
}

}  // namespace gh
